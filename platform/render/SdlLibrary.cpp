#include "platform/render/SdlLibrary.h"

#include <dlfcn.h>

namespace render {

namespace {

template <typename F> bool Resolve(void* library, const char* name, F& entry)
{
    entry = reinterpret_cast<F>(dlsym(library, name));
    return entry != nullptr;
}

void* Open(const char* soname, std::string& error)
{
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : soname;
    }
    return library;
}

} // namespace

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
    void* sdl = Open(BINGO_SDL2_SONAME, s_error);
    void* ttf = sdl != nullptr ? Open(BINGO_SDL2_TTF_SONAME, s_error) : nullptr;
    if (ttf == nullptr) {
        error = s_error;
        return nullptr;
    }
    SdlLibrary& l = s_library;
    bool complete = true;
    complete &= Resolve(sdl, "SDL_InitSubSystem", l.InitSubSystem);
    complete &= Resolve(sdl, "SDL_QuitSubSystem", l.QuitSubSystem);
    complete &= Resolve(sdl, "SDL_GetError", l.GetError);
    complete &= Resolve(sdl, "SDL_SetHint", l.SetHint);
    complete &= Resolve(sdl, "SDL_GetDisplayUsableBounds", l.GetDisplayUsableBounds);
    complete &= Resolve(sdl, "SDL_CreateWindow", l.CreateWindow);
    complete &= Resolve(sdl, "SDL_DestroyWindow", l.DestroyWindow);
    complete &= Resolve(sdl, "SDL_CreateRenderer", l.CreateRenderer);
    complete &= Resolve(sdl, "SDL_DestroyRenderer", l.DestroyRenderer);
    complete &= Resolve(sdl, "SDL_RenderSetLogicalSize", l.RenderSetLogicalSize);
    complete &= Resolve(sdl, "SDL_PollEvent", l.PollEvent);
    complete &= Resolve(sdl, "SDL_CreateTexture", l.CreateTexture);
    complete &= Resolve(sdl, "SDL_DestroyTexture", l.DestroyTexture);
    complete &= Resolve(sdl, "SDL_LockTexture", l.LockTexture);
    complete &= Resolve(sdl, "SDL_UnlockTexture", l.UnlockTexture);
    complete &= Resolve(sdl, "SDL_SetRenderDrawColor", l.SetRenderDrawColor);
    complete &= Resolve(sdl, "SDL_RenderClear", l.RenderClear);
    complete &= Resolve(sdl, "SDL_RenderCopy", l.RenderCopy);
    complete &= Resolve(sdl, "SDL_RenderPresent", l.RenderPresent);
    complete &= Resolve(sdl, "SDL_ConvertSurfaceFormat", l.ConvertSurfaceFormat);
    complete &= Resolve(sdl, "SDL_FreeSurface", l.FreeSurface);
    complete &= Resolve(sdl, "SDL_LockSurface", l.LockSurface);
    complete &= Resolve(sdl, "SDL_UnlockSurface", l.UnlockSurface);
    complete &= Resolve(ttf, "TTF_Init", l.FontInit);
    complete &= Resolve(ttf, "TTF_Quit", l.FontQuit);
    complete &= Resolve(ttf, "TTF_OpenFont", l.OpenFont);
    complete &= Resolve(ttf, "TTF_CloseFont", l.CloseFont);
    complete &= Resolve(ttf, "TTF_SetFontStyle", l.SetFontStyle);
    complete &= Resolve(ttf, "TTF_SetFontHinting", l.SetFontHinting);
    complete &= Resolve(ttf, "TTF_GlyphIsProvided32", l.GlyphIsProvided32);
    complete &= Resolve(ttf, "TTF_SizeUTF8", l.SizeUTF8);
    complete &= Resolve(ttf, "TTF_FontAscent", l.FontAscent);
    complete &= Resolve(ttf, "TTF_FontDescent", l.FontDescent);
    complete &= Resolve(ttf, "TTF_RenderUTF8_Blended", l.RenderUTF8_Blended);
    if (!complete) {
        s_error = "SDL2 or its font library lacks an entry point the window needs";
        error = s_error;
        s_library = SdlLibrary{};
        return nullptr;
    }
    s_loaded = true;
    return &s_library;
}

} // namespace render
