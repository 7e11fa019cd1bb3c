#pragma once

#include "vantel/core/config/GlobalConfig.h"

#include <typeindex>

// A feature module's configuration asset, as the module collection reads it.
class IModuleConfig
{
public:
    virtual ~IModuleConfig() = default;
    // The type of the feature module the asset configures.
    virtual std::type_index GetModuleType() const = 0;
    // The module's test switch.
    virtual bool OpenTest() const = 0;
};

// The base of the feature modules' configuration assets: a framework configuration asset of T (remote content
// "<T's short name>.config" unless T declares the built-in attribute).
template <class T> class ModuleConfig : public QX::Vantel::Config::GlobalConfig<T>, public IModuleConfig
{
protected:
    ModuleConfig() = default;
};
