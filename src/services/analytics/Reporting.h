#pragma once

#include <string>

#include "platform/services/EventAnalytics.h"

// What the functions of `AnalyticsUtility` share.
namespace qv::AnalyticsUtility {

// The super properties: the state of the game that rides along with every event.
class DynamicProps : public SuperPropertySource {
public:
    Parameters props{
        {"Name", ""},   {"Levelid", 0}, {"IsNew", true},    {"Scene", 0},     {"levelwin", 0},
        {"levelin", 0}, {"Mode", ""},   {"Ads_Status", ""}, {"Language", ""}, {"Stars", ""},
    };

    const Parameters& GetDynamicSuperProperties() const override { return props; }
};

void SetSuperProperty(const std::string& key, Parameter::Value value);
void Send(const std::string& event, const Parameters& properties = {});

std::string CurrentSong();
// The number of the song's row in the song table; 0 if it has none.
int LevelId(const std::string& song);

}  // namespace qv::AnalyticsUtility
