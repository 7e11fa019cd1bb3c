#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/ILocalizationComponent.h"

#include <string>
#include <utility>

namespace QX::Vantel::Localization {

// The base of the localized screen elements: a word ID shown on an element of type T on the same object.
// The element localizes itself when it starts and whenever the language is set.
template <class T> class LocalizationComponent : public engine::MonoBehaviour, public ILocalizationComponent
{
public:
    // The word ID, set in the scene or template.
    std::string ID;

    // The element of type T on this object, looked up on first use and kept; null when there is none.
    T* Target()
    {
        if (!m_Target) {
            m_Target = engine::Ref<T>(GetComponent<T>());
        }
        return m_Target.get();
    }

    // Shows the word id at once.
    void ForceChangeID(std::string id)
    {
        ID = std::move(id);
        OnLocalize();
    }

protected:
    LocalizationComponent() = default;

    void Start() override { OnLocalize(); }

    engine::Ref<T> m_Target;
};

} // namespace QX::Vantel::Localization
