#pragma once

namespace qv {

struct Impression;

// Eight stored sums of revenue. Each is reported to the second analytics service whenever it reaches its threshold,
// and then starts again from 0.
namespace FIRAdRevenueStageEvent {

void Add(const Impression& impression);

}  // namespace FIRAdRevenueStageEvent
}  // namespace qv
