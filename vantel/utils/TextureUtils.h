#pragma once
// Textures saved as image or raw files and loaded back, their file names kept in the preference store.
// A file name given to an operation on the persistent folder, or read from the preference store, must be
// one path component (PathUtils::IsSingleComponent); the persistent folder is
// engine::Application::persistentDataPath(). Every texture and sprite made here has no mip chain and
// belongs to the caller, who destroys it (Object::Destroy) when done; a sprite does not own its texture.

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/graphics/TextureFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace engine

namespace QX::Vantel::Utils {

class TextureUtils
{
public:
    TextureUtils() = delete;

    // Writes the texture as the whole file: JPEG (quality 75) when the path in lower case ends with
    // ".jpg" or "jpeg", else PNG. Nothing for an empty path. A null texture throws ArgumentNullException;
    // a file that cannot be written throws.
    static void Save(const engine::Texture2D* texture, std::string_view filePath);
    // Save into the persistent folder under filename; nothing for an empty name. A name that is not one
    // path component throws ArgumentException.
    static void SaveToPersistentDataPath(const engine::Texture2D* texture, std::string_view filename);
    // Stores filename under key, then saves into the persistent folder; nothing for an empty name.
    static void SaveAsPlayerPrefs(const engine::Texture2D* texture, std::string_view filename, std::string_view key);
    // Saves texture i as the numbered name (stem + i as "D3" + extension: shot.png gives shot000.png ...),
    // in order, then stores the names under key as a line-feed text array. Nothing for an empty name; a
    // name without "." throws ArgumentException before any file is written.
    static void SaveAsPlayerPrefs(std::span<engine::Texture2D* const> textures, std::string_view fileName,
                                  std::string_view key);
    // The numbered name of texture `index` of a set saved as fileName; ArgumentException without a ".".
    static std::string NumberedFileName(std::string_view fileName, int32_t index);

    // The persistent folder joined with the name stored under key; nothing for an empty or missing key,
    // or when the stored name is not one path component.
    static std::optional<std::string> GetPlayerPrefsTexturePath(std::string_view key);

    // A new texture (ARGB32, or RGB24 for a JPEG) holding the PNG or JPEG image of the file. Null for an
    // empty path, a missing file, or bytes that are not a readable image.
    static engine::Texture2D* LoadTexture(std::string_view filePath);
    // LoadTexture in the persistent folder; null for an empty name.
    static engine::Texture2D* LoadFromPersistentDataPath(std::string_view filename);
    // LoadFromPersistentDataPath of the name stored under key; null for an empty or missing key.
    static engine::Texture2D* LoadTextureFromPlayerPrefs(std::string_view key);
    // Each name of the set stored under key, loaded from the persistent folder: one entry per name, null
    // where the file is missing or unreadable. Nothing for an empty or missing key.
    static std::optional<std::vector<engine::Texture2D*>> LoadTexturesFromPlayerPrefs(std::string_view key);
    // A new texture holding the PNG or JPEG image; null when the bytes are not a readable image.
    static engine::Texture2D* LoadTextureFromBytes(std::span<const uint8_t> bytes);

    // Writes the texture's raw pixel data (its own format, bottom row first, no header) as the whole file.
    // Nothing for an empty path; a null texture throws ArgumentNullException.
    static void SaveAsBytes(const engine::Texture2D* texture, std::string_view filePath);
    // SaveAsBytes into the persistent folder; nothing for an empty name.
    static void SaveAsBytesToPersistentDataPath(const engine::Texture2D* texture, std::string_view fileName);
    // Stores fileName under key, then SaveAsBytesToPersistentDataPath; nothing for an empty name.
    static void SaveAsBytesToPlayerPrefs(const engine::Texture2D* texture, std::string_view fileName,
                                         std::string_view key);
    // A new texture of the given size and format whose readable pixels are the file's raw data (not
    // uploaded). Null for an empty path or a missing file; too little data throws ArgumentException.
    static engine::Texture2D* LoadImageFromBytes(std::string_view filePath, engine::TextureFormat format, int32_t width,
                                                 int32_t height);
    // LoadImageFromBytes in the persistent folder; null for an empty name.
    static engine::Texture2D* LoadPersistentDataImageFromBytes(std::string_view filename, engine::TextureFormat format,
                                                               int32_t width, int32_t height);
    // LoadPersistentDataImageFromBytes of the name stored under key; null for an empty or missing key.
    static engine::Texture2D* LoadPlayerPrefsImageFromBytes(std::string_view key, engine::TextureFormat format,
                                                            int32_t width, int32_t height);

    // A sprite over the whole texture of LoadTexture, pivot at its centre; null when that gives null.
    static engine::Sprite* LoadSprite(std::string_view filePath);
    // A sprite over the whole texture, pivot at its centre (100 pixels per unit); null for no texture.
    static engine::Sprite* ToSprite(engine::Texture2D* texture);

    // A new texture of the render texture's size, ARGB32 when isTransParent else RGB24, holding its pixels
    // and uploaded. The render texture becomes the active render target and stays so. A null render
    // texture throws ArgumentNullException.
    static engine::Texture2D* ToTexture2D(engine::RenderTexture* renderTexture, bool isTransParent);

    // The pixel of a texture drawn in textureRenderRect under point: the point's place between the left
    // and right (bottom and top) edges, clamped to 0..1 (0 when they coincide), times the texture's width
    // (height), cut toward zero.
    static engine::Vector2Int PointToPixel(engine::Vector2 point, engine::Rect textureRenderRect, int32_t textureHeight,
                                           int32_t textureWidth);
    // The point of textureRenderRect that shows pixel: pixel / size clamped to 0..1 (0 for a size of 0),
    // from the rect's bottom left corner across its size.
    static engine::Vector2 PixelToPoint(engine::Vector2Int pixel, engine::Rect textureRenderRect, int32_t textureHeight,
                                        int32_t textureWidth);

    // The Base64 text of the texture's PNG; a null texture throws ArgumentNullException.
    static std::string EncodeBase64(const engine::Texture2D* texture2D);
    // Decode of the Base64 text's bytes; text that is not Base64 throws FormatException.
    static engine::Texture2D* DecodeBase64(std::string_view base64);
    // A new texture (RGBA32, or RGB24 for a JPEG) holding the image, uploaded; null when the bytes are not
    // a readable image.
    static engine::Texture2D* Decode(std::span<const uint8_t> bytes);
};

} // namespace QX::Vantel::Utils
