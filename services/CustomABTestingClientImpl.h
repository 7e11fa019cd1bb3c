#pragma once
// The A/B client: settles the player's groups once per process and announces them with UpdateABTestingData.
//
// Settling: the list stored for this application version when there is one (uploaded again when it holds the
// defaults); else the server's answer, once the backend login has answered (none when the login failed); else
// the settings' defaults, flagged and uploaded. The list is stored, then the settings' locks are applied to
// the list in memory only, so the stored list keeps the server's or the default groups. A stored list that
// does not parse counts as missing (logged). The upload is retried every 10 s until one post gets through.
// An empty address means there is no server: no request, no upload (logged). Main thread.

#include "platform/base/Event.h"
#include "platform/tasks/Task.h"
#include "services/ABTestingDefinition.h"
#include "services/CustomABTestingSettings.h"
#include "services/IStartupAnnouncer.h"
#include "services/MiscClientImpl.h"

#include <optional>
#include <string>
#include <vector>

namespace Harbinet {

class CustomABTestingClientImpl final : public MiscClientImpl, public IStartupAnnouncer
{
public:
    using Definitions = std::vector<ABTestingDefinition>;

    static constexpr const char* kSaveKeyPrefix = "ABTestingData:";
    static constexpr const char* kDefaultKeyPrefix = "ABTestingData.DafaultKey:";
    // Seconds a request or an upload post may take.
    static constexpr int kRequestTimeOut = 3;
    // Seconds between a failed upload post and the next.
    static constexpr double kUploadRetryDelay = 10.0;

    // The one client of the process, made on first use (which does not start it).
    static CustomABTestingClientImpl& CreateClient();

    bool IsSdkAvail() const override { return true; }
    bool HasAnnounced() const override { return HasFiredABTestingDataEvent; }

    // Preference keys of this application version: the settled list (JSON), and 1 when it holds the defaults.
    static std::string saveKey();
    static std::string tagUseDafaultKey();
    // Whether the stored list holds the defaults, which are then uploaded at every start.
    static bool shouldSendDataToServer();

    // The server's groups, once the backend login has answered; none when the login failed, the address is
    // empty, the post fails or runs out of time, or the reply is unreadable or names no group.
    [[nodiscard]] tasks::Task<std::optional<Definitions>> RequestABTestingData();
    // Starts the upload of useABTestingDefinitions without waiting; it is retried until it gets through. Does
    // nothing while an upload is under way.
    void SendABTestingData();
    // Stores useABTestingDefinitions under saveKey().
    void SaveABTestingDefinitionsData() const;
    // The upload's "data": [{"tag": tag, "user": group name}, ...] of useABTestingDefinitions, in order.
    std::string GetCurrentUserDefinitionJsonData() const;

    // The stored form of a list: [{"tag":..,"user":<number>,"lockDefinition":<bool>}, ...].
    static std::string ToStoredJson(const Definitions& definitions);
    // A stored list, or none when the text is not such a list.
    static std::optional<Definitions> ParseStoredJson(const std::string& text);
    // The groups of a request's reply (its "data" array of {"tag", "user"}), or none when the reply is
    // unreadable or the array is missing or empty.
    static std::optional<Definitions> ParseReply(const std::string& text);

    // Raised once per process with the settled groups.
    base::Event<const Definitions&> UpdateABTestingData;
    bool HasFiredABTestingDataEvent = false;
    // The backend login's outcome; none until it has answered.
    std::optional<bool> IsLoginSucceed;
    // The player's groups, once settled.
    Definitions useABTestingDefinitions;
    CustomABTestingSettings mCustomABTestingSettings;

protected:
    // Reads the settings, follows the backend login's outcome, and starts the settling without waiting.
    void InternalInit() override;

private:
    CustomABTestingClientImpl() = default;

    [[nodiscard]] tasks::Task<void> DoPatchABTesting();
    [[nodiscard]] tasks::Task<void> Upload(std::string data);
    // Applies the settings' locks to useABTestingDefinitions.
    void ApplyLocks();
    void FollowLogin();
    void OnLoginSucceed();
    void OnLoginFailed();
    // Back to a client that was never started (the engine's Reset).
    void Reset();

    tasks::Task<void> m_settling;
    tasks::Task<void> m_uploading;
};

} // namespace Harbinet
