/*
 * Keeps one settings object for the process: Instance fills the slot on first use and Reset
 * empties it. Testing mode is consulted only during a load, so a change to it shows after the next
 * Reset.
 */
#include "services/HB_Settings.h"

#include "platform/content/Resources.h"
#include "services/HB_GlobalSettings.h"
#include "services/ProcessState.h"

namespace Harbinet {

namespace {

struct Kept
{
    engine::Ref<HB_Settings> settings;
    // The empty settings made when no asset loads; ours to destroy.
    HB_Settings* made = nullptr;
};

Kept& State()
{
    // The hook goes through Reset instead of just clearing the state, so that an object made here
    // is destroyed too.
    return ProcessState<Kept>([](Kept&) { HB_Settings::Reset(); });
}

} // namespace

const HB_Settings& HB_Settings::Instance()
{
    Kept& kept = State();
    if (!kept.settings) {
        kept.settings = content::Resources::Load<HB_Settings>(HB_GlobalSettings::IsTestingMode() ? "HB_Settings_Testing"
                                                                                                 : "HB_Settings");
        if (!kept.settings) {
            kept.made = new HB_Settings();
            kept.made->SetName("HB_Settings");
            kept.settings = engine::Ref<HB_Settings>(kept.made);
        }
    }
    return *kept.settings;
}

void HB_Settings::Reset()
{
    Kept& kept = State();
    // Stays null for a loaded asset, which is let go of but not destroyed.
    if (kept.made != nullptr && kept.settings) {
        engine::Object::DestroyImmediate(kept.made);
    }
    kept.made = nullptr;
    kept.settings = {};
}

} // namespace Harbinet
