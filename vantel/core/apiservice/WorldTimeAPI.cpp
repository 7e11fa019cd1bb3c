/*
 * Keeps a single clock across scene changes and sets it from the world-time service. Awake claims
 * the instance, Start launches the first fetch and a repeating tick, and FetchAsync stores a
 * parsed answer. Address and parsing are borrowed from WorldTimeService, but the result stays in
 * this component and does not make that service available.
 */
#include "vantel/core/apiservice/WorldTimeAPI.h"

#include "platform/base/Culture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rx/Observable.h"
#include "platform/web/WebRequest.h"
#include "vantel/core/apiservice/WorldTimeService.h"

#include <memory>

base::DateTime WorldTimeAPI::GetCurrentDateTime() const
{
    // With a mark of 12 s and a present reading of 20 s, the stored time is moved on by 8 s.
    return m_currentDateTime.AddSeconds(engine::Time::realtimeSinceStartup() - m_realtimeMark);
}

std::string WorldTimeAPI::GetTime() const
{
    return m_currentDateTime.ToString();
}

void WorldTimeAPI::OnTime()
{
    FetchAsync().AttachTo(*this).Forget();
}

std::string WorldTimeAPI::API_URL()
{
    return QX::Vantel::APIService::WorldTimeService::Address();
}

void WorldTimeAPI::Awake()
{
    if (s_Instance && s_Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    // The root object is the one kept, so everything else under it survives scene loads too.
    engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
}

void WorldTimeAPI::Start()
{
    if (s_Instance.get() != this) {
        return; // a duplicate on its way out
    }
    OnTime();
    m_UpdatrTime = rx::Interval(kRetrySeconds, tasks::DelayType::Scaled).Subscribe([this](int64_t) {
        // The timer is ended by the first tick that finds an answer, not by the answer itself: one
        // read at 3 s leaves the timer running until the tick at 10 s, which stops it without a
        // fetch.
        if (m_IsTimeLodaed) {
            m_UpdatrTime.Dispose();
            return;
        }
        OnTime();
    });
    m_UpdatrTime.AddTo(*this);
}

void WorldTimeAPI::OnDestroy()
{
    m_UpdatrTime.Dispose();
}

tasks::Task<void> WorldTimeAPI::FetchAsync()
{
    engine::Debug::Log("getting real datetime...");
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Get(API_URL());
    tasks::Task<void> sending = request->SendWebRequest();
    co_await std::move(sending);
    const web::WebRequest::Result result = request->result();
    if (result == web::WebRequest::Result::ConnectionError || result == web::WebRequest::Result::ProtocolError) {
        engine::Debug::Log("Error: " + request->error());
        co_return;
    }
    // An answer that cannot be read fails this fetch; the next tick tries again.
    const QX::Vantel::APIService::WorldTimeService::TimeData data =
        QX::Vantel::APIService::WorldTimeService::ReadTimeData(request->text());
    // ParseDateTime throws when it finds no date or no time of day, so neither the clock nor the
    // flag below changes on such an answer.
    SetCurrentDateTime(QX::Vantel::APIService::WorldTimeService::ParseDateTime(data.datetime.value_or("")));
    m_IsTimeLodaed = true;
    engine::Debug::Log("Success.");
}

void WorldTimeAPI::SetCurrentDateTime(base::DateTime value)
{
    m_currentDateTime = value;
    // The mark belongs to the value stored just above; changing one without the other would shift
    // every later GetCurrentDateTime().
    m_realtimeMark = engine::Time::realtimeSinceStartup();
}
