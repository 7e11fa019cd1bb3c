#pragma once
// The advert on screen: a full-screen overlay canvas above every other canvas, made of ordinary interface
// objects (a backdrop that takes every pointer, the advert's kind and placement, a count-down and a close
// button), so whatever draws canvases draws it, and headless it exists without being drawn. It counts
// down on real time, whatever the time scale. It reports the end of its count-down, a close request (its
// button) and a click on the advert itself; the ad network decides what follows. Kept across scene loads.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/AdInfo.h"
#include "platform/ui/IPointerClickHandler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {
class Button;
class Text;
} // namespace ui

namespace sdk {

class AdOverlay : public engine::MonoBehaviour, public ui::IPointerClickHandler
{
public:
    // Above any canvas the game makes.
    static constexpr int32_t kSortingOrder = 32767;

    AdOverlay() = default;

    // Builds an overlay for a shown advert, counting down `duration` real seconds from now.
    static AdOverlay* Create(AdKind kind, const std::string& unitId, const std::string& placement, double duration);

    AdKind kind() const noexcept { return m_kind; }
    const std::string& unitId() const noexcept { return m_unitId; }
    const std::string& placement() const noexcept { return m_placement; }
    // Real seconds left; 0 once the count-down has ended.
    double remaining() const;
    bool countDownEnded() const noexcept { return m_ended; }

    ui::Text* titleText() const { return m_title.get(); }
    ui::Text* countDownText() const { return m_countDown.get(); }
    ui::Button* closeButton() const { return m_close.get(); }

    // Raised once when the count-down reaches 0.
    std::function<void()> onCountDownEnded;
    // Raised when the close button is pressed (each press until the overlay is gone).
    std::function<void()> onCloseRequested;
    // Raised when the advert itself (anywhere off the close button) is clicked.
    std::function<void()> onClicked;

    void OnPointerClick(ui::PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    void ShowCountDown();

    AdKind m_kind = AdKind::Interstitial;
    std::string m_unitId;
    std::string m_placement;
    double m_end = 0.0;
    bool m_ended = false;
    int64_t m_shownSeconds = -1;
    engine::Ref<ui::Text> m_title;
    engine::Ref<ui::Text> m_countDown;
    engine::Ref<ui::Button> m_close;
};

} // namespace sdk
