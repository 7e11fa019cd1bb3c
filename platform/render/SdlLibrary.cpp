/*
 * Opens SDL2 and its font library while the program runs and gathers their entry points in one
 * table, which Load hands out. The outcome is kept in function statics: after a success each call
 * returns the same table, and after a recorded failure each call reports the same text without
 * trying again. The table is handed out only when every entry was found.
 */
#include "platform/render/SdlLibrary.h"

#include "platform/base/SharedLibrary.h"

namespace render {

// The table is static, so callers share it and must not delete it. On null, error holds the
// reason; on success, error is left untouched.
const SdlLibrary* SdlLibrary::Load(std::string& error)
{
    static SdlLibrary s_library;
    static bool s_loaded = false;
    static std::string s_error;
    if (s_loaded) {
        return &s_library;
    }
    if (!s_error.empty()) {
        error = s_error;
        return nullptr;
    }
    void* sdl = base::OpenSharedLibrary(BINGO_SDL2_SONAME, s_error);
    // Tried only once SDL itself is open. If either library fails, ttf is null, so the one test
    // below covers both.
    void* ttf = sdl != nullptr ? base::OpenSharedLibrary(BINGO_SDL2_TTF_SONAME, s_error) : nullptr;
    if (ttf == nullptr) {
        error = s_error;
        return nullptr;
    }
    SdlLibrary& l = s_library;
    bool complete = true;
    // The &= does not stop at a false value, so every lookup runs, and one miss keeps complete
    // false to the end.
    complete &= base::ResolveEntry(sdl, "SDL_InitSubSystem", l.InitSubSystem);
    complete &= base::ResolveEntry(sdl, "SDL_QuitSubSystem", l.QuitSubSystem);
    complete &= base::ResolveEntry(sdl, "SDL_GetError", l.GetError);
    complete &= base::ResolveEntry(sdl, "SDL_SetHint", l.SetHint);
    complete &= base::ResolveEntry(sdl, "SDL_GetDisplayUsableBounds", l.GetDisplayUsableBounds);
    complete &= base::ResolveEntry(sdl, "SDL_CreateWindow", l.CreateWindow);
    complete &= base::ResolveEntry(sdl, "SDL_DestroyWindow", l.DestroyWindow);
    complete &= base::ResolveEntry(sdl, "SDL_CreateRenderer", l.CreateRenderer);
    complete &= base::ResolveEntry(sdl, "SDL_DestroyRenderer", l.DestroyRenderer);
    complete &= base::ResolveEntry(sdl, "SDL_RenderSetLogicalSize", l.RenderSetLogicalSize);
    complete &= base::ResolveEntry(sdl, "SDL_PollEvent", l.PollEvent);
    complete &= base::ResolveEntry(sdl, "SDL_CreateTexture", l.CreateTexture);
    complete &= base::ResolveEntry(sdl, "SDL_DestroyTexture", l.DestroyTexture);
    complete &= base::ResolveEntry(sdl, "SDL_LockTexture", l.LockTexture);
    complete &= base::ResolveEntry(sdl, "SDL_UnlockTexture", l.UnlockTexture);
    complete &= base::ResolveEntry(sdl, "SDL_SetRenderDrawColor", l.SetRenderDrawColor);
    complete &= base::ResolveEntry(sdl, "SDL_RenderClear", l.RenderClear);
    complete &= base::ResolveEntry(sdl, "SDL_RenderCopy", l.RenderCopy);
    complete &= base::ResolveEntry(sdl, "SDL_RenderPresent", l.RenderPresent);
    complete &= base::ResolveEntry(sdl, "SDL_ConvertSurfaceFormat", l.ConvertSurfaceFormat);
    complete &= base::ResolveEntry(sdl, "SDL_FreeSurface", l.FreeSurface);
    complete &= base::ResolveEntry(sdl, "SDL_LockSurface", l.LockSurface);
    complete &= base::ResolveEntry(sdl, "SDL_UnlockSurface", l.UnlockSurface);
    // From here on the names are looked up in the font library's handle.
    complete &= base::ResolveEntry(ttf, "TTF_Init", l.FontInit);
    complete &= base::ResolveEntry(ttf, "TTF_Quit", l.FontQuit);
    complete &= base::ResolveEntry(ttf, "TTF_OpenFont", l.OpenFont);
    complete &= base::ResolveEntry(ttf, "TTF_CloseFont", l.CloseFont);
    complete &= base::ResolveEntry(ttf, "TTF_SetFontStyle", l.SetFontStyle);
    complete &= base::ResolveEntry(ttf, "TTF_SetFontHinting", l.SetFontHinting);
    complete &= base::ResolveEntry(ttf, "TTF_GlyphIsProvided32", l.GlyphIsProvided32);
    complete &= base::ResolveEntry(ttf, "TTF_SizeUTF8", l.SizeUTF8);
    complete &= base::ResolveEntry(ttf, "TTF_FontAscent", l.FontAscent);
    complete &= base::ResolveEntry(ttf, "TTF_FontDescent", l.FontDescent);
    complete &= base::ResolveEntry(ttf, "TTF_RenderUTF8_Blended", l.RenderUTF8_Blended);
    if (!complete) {
        // Stored as well as returned, so that the next call stops at the remembered failure.
        s_error = "SDL2 or its font library lacks an entry point the window needs";
        error = s_error;
        // Empties the partly filled table, so no entry from an incomplete set stays behind.
        s_library = SdlLibrary{};
        return nullptr;
    }
    // Set only after the check, since it is what lets later calls skip all the lookups.
    s_loaded = true;
    return &s_library;
}

} // namespace render
