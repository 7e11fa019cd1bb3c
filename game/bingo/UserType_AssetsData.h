#pragma once

#include <string>

// One named asset whose art differs between camp users and the others.
template <class T> class UserType_AssetsData
{
public:
    virtual ~UserType_AssetsData() = default;

    const std::string& AssetsName() const noexcept { return m_assetsName; }
    virtual T* GetAsset() const = 0;

    std::string m_assetsName;
};
