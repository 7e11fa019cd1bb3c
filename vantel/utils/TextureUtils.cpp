/*
 * Turns textures into files and back by two routes: encoded PNG or JPEG images, which carry their
 * own size, and raw pixel dumps, which need format and size supplied again on loading. The
 * persistent-folder and preference-store variants reduce their name or key to a full path, then
 * hand over to Save, SaveAsBytes, LoadTexture or LoadImageFromBytes. Names from a caller and names
 * from the store are held to the same rule but fail differently: the first throw, the second give
 * nothing. Image decoding goes through LoadInto, which destroys the texture when decoding fails.
 * Sprite, render texture, coordinate and Base64 helpers complete the set.
 */
#include "vantel/utils/TextureUtils.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/crypto/Base64.h"
#include "vantel/utils/FileUtils.h"
#include "vantel/utils/PathUtils.h"
#include "vantel/utils/PlayerPrefsX.h"

#include <filesystem>

namespace QX::Vantel::Utils {

namespace {

// A pivot in fractions of the sprite's rect, so it means the centre whatever the texture's size.
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// The name is that of the caller's own parameter, so the exception points at the argument the
// outside code passed.
void CheckTexture(const engine::Texture2D* texture, const char* name)
{
    if (texture == nullptr)
        throw base::ArgumentNullException(name);
}

// The persistent folder joined with a name given by the caller; ArgumentException unless it is one component.
std::string PersistentPath(std::string_view name)
{
    return PathUtils::ChildPath(engine::Application::persistentDataPath(), name);
}

// The persistent path of a name read from the preference store, or nothing when the name is empty or is not
// one path component (the store is outside the program's control).
std::optional<std::string> StoredPersistentPath(std::string_view name)
{
    // The name is tested before PersistentPath sees it, because that call throws on a bad name. A
    // stored "a/b.png" therefore reads as no path, not as an exception.
    if (name.empty() || !PathUtils::IsSingleComponent(name))
        return std::nullopt;
    return PersistentPath(name);
}

// The name stored under key, or nothing for an empty or missing key.
std::optional<std::string> StoredName(std::string_view key)
{
    // HasKey tells a missing key from one that holds an empty string. The latter comes back as an
    // empty name, which StoredPersistentPath then turns away.
    if (key.empty() || !engine::PlayerPrefs::HasKey(key))
        return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

// Replaces the file's content with bytes; IOException when it cannot be written.
void WriteFile(std::string_view filePath, std::span<const uint8_t> bytes)
{
    std::string path(filePath);
    // A bare name such as "shot.png" becomes "./shot.png", so CreateFile gets a path with a folder
    // part. The error message below still quotes the path as the caller gave it.
    if (!std::filesystem::path(path).has_parent_path())
        path = "./" + path;
    if (!FileUtils::CreateFile(path, bytes))
        throw base::IOException("Could not write the file '" + std::string(filePath) + "'.");
}

// The texture with the decoded image, or null (and the texture destroyed) when the bytes are no image.
engine::Texture2D* LoadInto(engine::Texture2D* texture, std::span<const uint8_t> bytes)
{
    // On failure the texture is still known only here, so it is destroyed before null is returned.
    // Callers must not touch the pointer they passed in after a null result.
    if (!texture->LoadImage(bytes)) {
        engine::Object::DestroyImmediate(texture);
        return nullptr;
    }
    return texture;
}

} // namespace

void TextureUtils::Save(const engine::Texture2D* texture, std::string_view filePath)
{
    // The empty path is tested first, so a null texture with an empty path returns quietly instead
    // of throwing.
    if (filePath.empty())
        return;
    CheckTexture(texture, "texture");
    // Lower-casing affects the choice of encoder alone; the file keeps the name it was given.
    // "Shot.JPG" gets JPEG data, while "shot.tga" gets PNG data under its own name.
    const std::string lower = base::Text::ToLowerInvariant(filePath);
    const bool jpeg = lower.ends_with(".jpg") || lower.ends_with("jpeg");
    const std::vector<uint8_t> bytes = jpeg ? texture->EncodeToJPG() : texture->EncodeToPNG();
    WriteFile(filePath, bytes);
}

void TextureUtils::SaveToPersistentDataPath(const engine::Texture2D* texture, std::string_view filename)
{
    if (filename.empty())
        return;
    // The path is built before Save runs, so a bad name is reported ahead of a null texture.
    Save(texture, PersistentPath(filename));
}

void TextureUtils::SaveAsPlayerPrefs(const engine::Texture2D* texture, std::string_view filename, std::string_view key)
{
    if (filename.empty())
        return;
    // The name and the texture are both checked before the store is touched, so either exception
    // leaves the old value under key in place.
    const std::string path = PersistentPath(filename);
    CheckTexture(texture, "texture");
    engine::PlayerPrefs::SetString(key, filename);
    Save(texture, path);
}

std::string TextureUtils::NumberedFileName(std::string_view fileName, int32_t index)
{
    // The last dot counts: "a.b.png" with index 7 gives "a.b007.png". "D3" pads to at least three
    // digits and does not cut longer numbers, so index 1000 gives "1000".
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        throw base::ArgumentException("The file name '" + std::string(fileName) + "' has no extension.", "fileName");
    return std::string(fileName.substr(0, dot)) + base::ToString(index, "D3", base::Culture::Invariant()) +
           std::string(fileName.substr(dot));
}

void TextureUtils::SaveAsPlayerPrefs(std::span<engine::Texture2D* const> textures, std::string_view fileName,
                                     std::string_view key)
{
    if (fileName.empty())
        return;
    // Called for its check alone; the result is dropped. A bad name throws here even when there
    // are no textures to save.
    PersistentPath(fileName);
    std::vector<std::string> names;
    names.reserve(textures.size());
    // This pass checks all textures and builds all names before the second loop writes the first
    // file, so a null entry late in the span leaves no partial set behind.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        CheckTexture(textures[i], "textures");
        names.push_back(NumberedFileName(fileName, static_cast<int32_t>(i)));
    }
    for (std::size_t i = 0; i < textures.size(); ++i)
        Save(textures[i], PersistentPath(names[i]));
    // The names are stored last, after all files are written. If a write throws, key still holds
    // its earlier value, though files already written remain. An empty span stores an empty array.
    PlayerPrefsX::SetStringArray(key, names);
}

std::optional<std::string> TextureUtils::GetPlayerPrefsTexturePath(std::string_view key)
{
    const std::optional<std::string> name = StoredName(key);
    if (!name)
        return std::nullopt;
    return StoredPersistentPath(*name);
}

engine::Texture2D* TextureUtils::LoadTexture(std::string_view filePath)
{
    if (filePath.empty())
        return nullptr;
    // An unreadable file and undecodable bytes both end as null, so a caller cannot tell the two
    // apart from the result.
    const std::optional<std::vector<uint8_t>> bytes = FileUtils::LoadByteFileByPath(std::string(filePath));
    if (!bytes)
        return nullptr;
    return LoadTextureFromBytes(*bytes);
}

engine::Texture2D* TextureUtils::LoadFromPersistentDataPath(std::string_view filename)
{
    if (filename.empty())
        return nullptr;
    return LoadTexture(PersistentPath(filename));
}

engine::Texture2D* TextureUtils::LoadTextureFromPlayerPrefs(std::string_view key)
{
    const std::optional<std::string> path = GetPlayerPrefsTexturePath(key);
    return path ? LoadTexture(*path) : nullptr;
}

std::optional<std::vector<engine::Texture2D*>> TextureUtils::LoadTexturesFromPlayerPrefs(std::string_view key)
{
    if (key.empty() || !engine::PlayerPrefs::HasKey(key))
        return std::nullopt;
    std::vector<engine::Texture2D*> textures;
    // A failed entry is kept as null, not skipped, so positions match the stored names: three
    // names with the second file missing give texture, null, texture.
    for (const std::string& name : PlayerPrefsX::GetStringArray(key)) {
        const std::optional<std::string> path = StoredPersistentPath(name);
        textures.push_back(path ? LoadTexture(*path) : nullptr);
    }
    return textures;
}

engine::Texture2D* TextureUtils::LoadTextureFromBytes(std::span<const uint8_t> bytes)
{
    // The size of 2 by 2 is a placeholder; the image's real size is not known until LoadInto
    // decodes the bytes.
    return LoadInto(engine::Texture2D::Create(2, 2, engine::TextureFormat::ARGB32, false), bytes);
}

void TextureUtils::SaveAsBytes(const engine::Texture2D* texture, std::string_view filePath)
{
    if (filePath.empty())
        return;
    CheckTexture(texture, "texture");
    // The pixel data is written without its size or format, so whoever loads it through
    // LoadImageFromBytes must know the texture's width, height and format.
    WriteFile(filePath, texture->GetRawTextureData());
}

void TextureUtils::SaveAsBytesToPersistentDataPath(const engine::Texture2D* texture, std::string_view fileName)
{
    if (fileName.empty())
        return;
    SaveAsBytes(texture, PersistentPath(fileName));
}

void TextureUtils::SaveAsBytesToPlayerPrefs(const engine::Texture2D* texture, std::string_view fileName,
                                            std::string_view key)
{
    if (fileName.empty())
        return;
    // As in SaveAsPlayerPrefs, a bad name or a null texture throws before the stored name changes.
    const std::string path = PersistentPath(fileName);
    CheckTexture(texture, "texture");
    engine::PlayerPrefs::SetString(key, fileName);
    SaveAsBytes(texture, path);
}

engine::Texture2D* TextureUtils::LoadImageFromBytes(std::string_view filePath, engine::TextureFormat format,
                                                    int32_t width, int32_t height)
{
    if (filePath.empty())
        return nullptr;
    const std::optional<std::vector<uint8_t>> bytes = FileUtils::LoadByteFileByPath(std::string(filePath));
    if (!bytes)
        return nullptr;
    engine::Texture2D* texture = engine::Texture2D::Create(width, height, format, false);
    // The caller has no pointer yet when loading throws, so the new texture is destroyed here
    // before the exception goes on.
    try {
        texture->LoadRawTextureData(*bytes);
    } catch (...) {
        engine::Object::DestroyImmediate(texture);
        throw;
    }
    return texture;
}

engine::Texture2D* TextureUtils::LoadPersistentDataImageFromBytes(std::string_view filename,
                                                                  engine::TextureFormat format, int32_t width,
                                                                  int32_t height)
{
    if (filename.empty())
        return nullptr;
    return LoadImageFromBytes(PersistentPath(filename), format, width, height);
}

engine::Texture2D* TextureUtils::LoadPlayerPrefsImageFromBytes(std::string_view key, engine::TextureFormat format,
                                                               int32_t width, int32_t height)
{
    // The stored name gives the path only; format and size are not kept in the store and must
    // match those of the texture that was saved.
    const std::optional<std::string> path = GetPlayerPrefsTexturePath(key);
    return path ? LoadImageFromBytes(*path, format, width, height) : nullptr;
}

engine::Sprite* TextureUtils::LoadSprite(std::string_view filePath)
{
    // A successful load leaves the caller with two objects to destroy, the sprite and the texture
    // under it. A failed load passes null through ToSprite.
    return ToSprite(LoadTexture(filePath));
}

engine::Sprite* TextureUtils::ToSprite(engine::Texture2D* texture)
{
    if (texture == nullptr)
        return nullptr;
    // The rect is in pixels of the texture, unlike the pivot, which is a fraction.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::Sprite::Create(texture, whole, kCentre);
}

engine::Texture2D* TextureUtils::ToTexture2D(engine::RenderTexture* renderTexture, bool isTransParent)
{
    if (renderTexture == nullptr)
        throw base::ArgumentNullException("renderTexture");
    const int width = renderTexture->width();
    const int height = renderTexture->height();
    engine::Texture2D* texture = engine::Texture2D::Create(
        width, height, isTransParent ? engine::TextureFormat::ARGB32 : engine::TextureFormat::RGB24, false);
    // ReadPixels takes no source argument: it copies from the active render target, so this line
    // must come before it.
    engine::RenderTexture::SetActive(renderTexture);
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    // ReadPixels fills the readable copy of the pixels; Apply sends them on to the graphics side.
    texture->Apply();
    return texture;
}

engine::Vector2Int TextureUtils::PointToPixel(engine::Vector2 point, engine::Rect textureRenderRect,
                                              int32_t textureHeight, int32_t textureWidth)
{
    // For a rect from x 100 to 300 and a texture 512 wide, a point at x 250 gives u = 0.75 and
    // pixel 384. A point on or past the right edge gives 512, so results run from 0 to the width
    // inclusive. Height comes before width in the parameter list.
    const float u = engine::Mathf::InverseLerp(textureRenderRect.xMin(), textureRenderRect.xMax(), point.x);
    const float v = engine::Mathf::InverseLerp(textureRenderRect.yMin(), textureRenderRect.yMax(), point.y);
    return {engine::Mathf::CastToInt(u * static_cast<float>(textureWidth)),
            engine::Mathf::CastToInt(v * static_cast<float>(textureHeight))};
}

engine::Vector2 TextureUtils::PixelToPoint(engine::Vector2Int pixel, engine::Rect textureRenderRect,
                                           int32_t textureHeight, int32_t textureWidth)
{
    // The reverse of PointToPixel: pixel 384 of 512 gives 0.75, which in a rect from x 100 to 300
    // is 250. The zero test avoids a division by zero, and a pixel outside the texture lands on
    // the nearest edge.
    const float u = textureWidth == 0
                        ? 0.0f
                        : engine::Mathf::Clamp01(static_cast<float>(pixel.x) / static_cast<float>(textureWidth));
    const float v = textureHeight == 0
                        ? 0.0f
                        : engine::Mathf::Clamp01(static_cast<float>(pixel.y) / static_cast<float>(textureHeight));
    return {textureRenderRect.xMin() + u * textureRenderRect.width(),
            textureRenderRect.yMin() + v * textureRenderRect.height()};
}

std::string TextureUtils::EncodeBase64(const engine::Texture2D* texture2D)
{
    CheckTexture(texture2D, "texture2D");
    // The encoding is PNG whatever the texture's origin, so one loaded from a JPEG comes out as
    // PNG text.
    return crypto::Base64::Encode(texture2D->EncodeToPNG());
}

engine::Texture2D* TextureUtils::DecodeBase64(std::string_view base64)
{
    // Two failures are kept apart: text that is not Base64 throws, while valid Base64 whose bytes
    // are no image gives null from Decode.
    const std::optional<std::vector<uint8_t>> bytes = crypto::Base64::Decode(base64);
    if (!bytes)
        throw base::FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, "
                                    "more than two padding characters, or an illegal character among the padding "
                                    "characters.");
    return Decode(*bytes);
}

engine::Texture2D* TextureUtils::Decode(std::span<const uint8_t> bytes)
{
    engine::Texture2D* texture = LoadInto(engine::Texture2D::Create(0, 0, engine::TextureFormat::RGBA32, false), bytes);
    // After a failed decode the texture is already destroyed, so Apply may run only on a result
    // that is not null.
    if (texture != nullptr)
        texture->Apply();
    return texture;
}

} // namespace QX::Vantel::Utils
