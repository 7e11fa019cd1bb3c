#pragma once
// A clean engine per test with the graphics types registered (see AssetTest).

#include "platform/graphics/RegisterTypes.h"
#include "tests/support/AssetTest.h"

namespace engine::testing {

class RenderTest : public AssetTest
{
protected:
    void RegisterTypes() override { RegisterGraphicsTypes(TypeRegistry::Main()); }
};

} // namespace engine::testing
