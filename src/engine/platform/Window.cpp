/*
 * Holds the SDL window, its OpenGL context and the renderer, which Open makes in this order and
 * Close takes down in reverse. PumpEvents turns SDL events into Input events, and Draw puts the
 * picture into the window. Both place the picture with Letterbox, so a touch lands on what is
 * drawn under it. Events are measured in window units and drawing in pixels, which can differ on a
 * dense display.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Renderer.h"

namespace {

constexpr const char* WindowTitle = "Brickhold";
constexpr int SmoothingSamples = 4;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
Window::Mode windowMode;
// IsOpen goes by this one, as it is made last in Open and released first in Close.
std::unique_ptr<Renderer> renderer;
// Found out in Open. It turns off the wait for the display's refresh, and Draw then works without
// smoothing and at a limited resolution.
bool drawsInSoftware = false;

/// The largest 16:9 rectangle in the middle of an area.
PixelRect Letterbox(Vec2i inArea) {
    // The smaller ratio makes the picture fit both ways. An area of 1600 by 1200 gets a picture of
    // 1600 by 900 that starts at (0, 150), with bars above and below.
    const float scale = std::min(float(inArea.x) / ScreenSize.x, float(inArea.y) / ScreenSize.y);
    // At least one pixel each way, so that ToScreen does not divide by zero in a window squeezed
    // flat.
    const Vec2i size = glm::max(Vec2i(glm::round(ScreenSize * scale)), 1);
    return {(inArea - size) / 2, size};
}

Vec2i WindowSize() {
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

Vec2 ToScreen(Vec2 inWindowPoint) {
    const PixelRect picture = Letterbox(WindowSize());
    const Vec2 share = (inWindowPoint - Vec2(picture.origin)) / Vec2(picture.size);
    // Window points count y from the top and the screen counts it from the bottom. In a window of
    // 1600 by 1200, y = 150 is the top edge of the picture and gives ScreenSize.y. Points on the
    // bars are not clamped and come out beyond the screen's edges.
    return Vec2(share.x, 1 - share.y) * ScreenSize;
}

void OnWindowEvent(const SDL_WindowEvent& inEvent) {
    // A finger held through a resize would land elsewhere in the picture; one held through the others never comes up.
    if (inEvent.event == SDL_WINDOWEVENT_FOCUS_LOST || inEvent.event == SDL_WINDOWEVENT_MINIMIZED ||
        inEvent.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Input::ReleaseAll();
    // Only minimizing pauses the game; losing the focus just releases what is held.
    if (inEvent.event == SDL_WINDOWEVENT_MINIMIZED) World::CallAppPause(true);
    if (inEvent.event == SDL_WINDOWEVENT_RESTORED) World::CallAppPause(false);
}

void PostAsInput(const SDL_Event& inEvent) {
    using Event = Input::Event;
    switch (inEvent.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (inEvent.button.button != SDL_BUTTON_LEFT && inEvent.button.button != SDL_BUTTON_RIGHT) break;
            Input::Post({inEvent.type == SDL_MOUSEBUTTONDOWN ? Event::Type::Down : Event::Type::Up,
                         inEvent.button.button == SDL_BUTTON_LEFT ? Event::LeftMouse : Event::RightMouse,
                         ToScreen({inEvent.button.x, inEvent.button.y})});
            break;
        case SDL_MOUSEMOTION:
            // Motion is posted under the left button's id whichever button is down, or none.
            Input::Post({Event::Type::Move, Event::LeftMouse, ToScreen({inEvent.motion.x, inEvent.motion.y})});
            break;
        case SDL_MOUSEWHEEL: Input::Post({.type = Event::Type::Scroll, .scroll = float(inEvent.wheel.y)}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives a finger's place as shares of the window from 0 to 1, so it is scaled to
            // window units first. The mask cuts SDL's 64-bit finger id down to 0 to 65535, which
            // fits an int; a finger keeps the same id from down to up.
            Input::Post({inEvent.type == SDL_FINGERDOWN ? Event::Type::Down
                         : inEvent.type == SDL_FINGERUP ? Event::Type::Up
                                                        : Event::Type::Move,
                         int(inEvent.tfinger.fingerId & 0xffff),
                         ToScreen(Vec2(inEvent.tfinger.x, inEvent.tfinger.y) * Vec2(WindowSize()))});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key counts once, except backspace, which goes on deleting.
            if (inEvent.key.repeat && inEvent.key.keysym.scancode != SDL_SCANCODE_BACKSPACE) break;
            // The name goes by the key's position and not by the keyboard layout. Typed characters
            // come separately, as text events.
            Input::Post({.type = inEvent.type == SDL_KEYDOWN ? Event::Type::KeyDown : Event::Type::KeyUp,
                         .text = SDL_GetScancodeName(inEvent.key.keysym.scancode)});
            break;
        case SDL_TEXTINPUT: Input::Post({.type = Event::Type::Text, .text = inEvent.text.text}); break;
    }
}

}  // namespace

void Window::Open(Mode inMode) {
    windowMode = inMode;
    // Set with override priority so that it also wins over a driver named in the environment.
    if (inMode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Any driver named by the hint or the environment counts as a choice and passes the check
    // below. If none is named and SDL ends up with the offscreen driver by itself, there is no
    // display.
    const bool wantsOffscreen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Otherwise SDL would also send mouse events made from touches, and a tap would be posted
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (!wantsOffscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"))
        throw std::runtime_error("There is no display to open a window on.");

    // The attributes have to be set before the window is created, because its pixel format is
    // settled then. For the same reason the loop below makes a new window for its second try.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The stencil keeps what is seen through from stacking; a machine without one draws all of it.
    for (int stencil : {8, 0}) {
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
        window = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(ScreenSize.x),
                                  int(ScreenSize.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) break;
        if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    if (!context) throw std::runtime_error("This machine cannot draw with OpenGL ES 3.");

    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software renderers.
    drawsInSoftware = device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
    SDL_GL_SetSwapInterval(drawsInSoftware ? 0 : 1);
    renderer = std::make_unique<Renderer>(drawsInSoftware);
}

void Window::Close() {
    // The renderer goes first, while the context it draws with still exists.
    renderer.reset();
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() {
    return renderer != nullptr;
}

void Window::Resize(int inWidth, int inHeight, bool inFullScreen) {
    // Only a window opened as the game asks follows its wishes; the other modes keep their size.
    if (!window || windowMode != Mode::AsGameAsks) return;
    SDL_SetWindowSize(window, inWidth, inHeight);
    SDL_SetWindowFullscreen(window, inFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay in SDL's queue.
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
        PostAsInput(event);
    }
    return true;
}

void Window::Draw() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    const PixelRect picture = Letterbox(pixels);
    // Without a graphics card, smoothing and more pixels than the game asks for cost too many frames.
    const Vec2i resolution = drawsInSoftware ? glm::min(picture.size, Vec2i(ScreenSize)) : picture.size;
    renderer->DrawToWindow(picture, resolution, drawsInSoftware ? 0 : SmoothingSamples);
    SDL_GL_SwapWindow(window);
    // With no display to wait for, this holds the call until the frame's commands have been
    // carried out.
    if (windowMode == Mode::Offscreen) glFinish();
}

bool Window::SavePicture(const std::string& inPath, bool inAsShown) {
    // A window opened here stays open afterwards, and Open can throw.
    if (!IsOpen()) Open(Mode::Offscreen);
    const Vec2i size{ScreenSize};
    // Smoothing is left out only if the caller wants the picture as shown and this machine draws
    // in software.
    std::vector<Color32> pixels = renderer->Capture(size, inAsShown && drawsInSoftware ? 0 : SmoothingSamples);
    // The surface borrows the pixels, so the vector has to outlive it. A row is size.x * 4 bytes,
    // one byte for each channel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, inPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return isSaved;
}

const FrameCounts& Window::Counts() {
    // Needs an open window, as Draw and CountCover do.
    return renderer->Counts();
}

FrameCover Window::CountCover() {
    return renderer->CountCover(Vec2i(ScreenSize));
}

void Window::ShowError(const std::string& inMessage) {
    // The box holds the program until the player closes it, so an offscreen run, which has nobody
    // to close it, does without.
    if (window && windowMode != Mode::Offscreen)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, WindowTitle, inMessage.c_str(), window);
}
