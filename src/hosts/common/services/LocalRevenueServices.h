#pragma once

namespace qv {

class ServiceRecorder;

// Installs second analytics, attribution and social events that write to the recorder. Every install is organic.
void InstallLocalRevenueServices(ServiceRecorder& recorder);

}  // namespace qv
