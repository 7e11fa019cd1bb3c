#pragma once
// A clean engine per test with the render types registered, console output silenced and logged errors
// counted. Assets made through Own() are destroyed before the final reset, which must find no leak.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/RegisterTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Loop::Reset();
        RegisterGraphicsTypes(TypeRegistry::Main());
        Debug::SetConsoleEnabled(false);
        Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Error) {
                    errors.push_back(message);
                }
            });
    }

    void TearDown() override
    {
        for (const Ref<Object>& asset : m_owned) {
            Object::DestroyImmediate(asset.get());
        }
        EXPECT_EQ(Loop::Reset(), 0u) << "objects leaked outside every scene";
        Debug::SetConsoleEnabled(true);
    }

    // Keeps an asset until the end of the test.
    template <class T> T* Own(T* asset)
    {
        m_owned.emplace_back(asset);
        return asset;
    }

    // Errors logged since the last call.
    std::size_t TakeErrors()
    {
        const std::size_t n = errors.size();
        errors.clear();
        return n;
    }

    std::vector<std::string> errors;

private:
    std::vector<Ref<Object>> m_owned;
};

} // namespace engine::testing
