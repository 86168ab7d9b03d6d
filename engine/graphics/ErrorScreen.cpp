/*
 * Shows a formatted message on a black screen and blocks until it is dismissed. HangWithMessage
 * formats into a fixed buffer and breaks the text into lines on a 320 by 240 text surface. It then
 * runs its own frame loop: it pumps the host and input, clears, draws the background and the text,
 * and swaps. It leaves only when A is triggered on controller 0 after five seconds, and then
 * releases the font it took at entry.
 */
#include "engine/graphics/ErrorScreen.h"

#include "engine/core/GameHost.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TextSurface.h"
#include "engine/graphics/WindowManager.h"

#include <GLES/gl.h>

#include "engine/graphics/GraphicsConstants.h"
#include <cstdarg>
#include <cstdio>
#include <string>

namespace il
{
namespace
{
// vsnprintf keeps at most 254 characters plus the terminator; the rest of the message is dropped.
const u32 MESSAGE_BYTES = 255;
// A line stops growing once its measured width passes this many pixels.
const s32 LINE_WIDTH = 318;
const u32 DISMISS_AFTER_MS = 5000;
using graphics::RAW_ONE;

TextProperties ErrorTextProperties()
{
    const Fixed half(0.5);
    return TextProperties::Make(Vector3(Fixed(), Fixed(1), Fixed()), Fixed(1), Vector3(half, half, half), Fixed(0.75),
                                2, 2);
}

// Lines break between any two characters: a line is the shortest run whose width
// exceeds the line width (so it takes the character that crossed it), or the rest.
void LayOutLines(const std::string& message, Font& font, TextSurface& surface)
{
    const TextProperties properties = ErrorTextProperties();
    size_t start = 0;
    s16 top = 0;
    while (start < message.size())
    {
        size_t length = 1;
        // If "ab" measures 300 and "abc" measures 320, length grows to 3 and the line is "abc". A
        // line may therefore run slightly past 318. The loop also stops at the message's end, and
        // an empty message draws no line.
        while (start + length < message.size() &&
               font.MeasureText(message.substr(start, length)).x.ToInt() <= LINE_WIDTH)
            ++length;
        const Fixed y(static_cast<s32>(top));
        const Rectangle rect = {Fixed(), y, Fixed(), Fixed()};
        surface.DrawText(message.substr(start, length), &font, rect, properties);
        start += length;
        // Each line starts one font height below the previous one.
        top = static_cast<s16>(top + font.GetHeight());
    }
}

void ApplyScreenProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps x 0..320 left to right and y 0 at the top to 240 at the bottom, so line tops grow
    // downward as in the layout.
    glOrthox(0, 320 * RAW_ONE, 240 * RAW_ONE, 0, 0, -1000 * RAW_ONE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawBlackBackground()
{
    // Two triangles covering the full 320 by 240 area.
    static const GLshort SCREEN[18] = {0, 0, 0, 320, 0, 0, 0, 240, 0, 0, 240, 0, 320, 0, 0, 320, 240, 0};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_SHORT, 0, SCREEN);
    // Full alpha makes the quad opaque over whatever was drawn before.
    glColor4x(0, 0, 0, RAW_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}
} // namespace

void HangWithMessage(const char* format, ...)
{
    Font* font = FontManager::sm_pInstance->GetFont("VTCurry", 12);

    char message[MESSAGE_BYTES];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof(message), format, args);
    va_end(args);

    TextSurface surface;
    surface.Initialise(320, 240, 200);
    LayOutLines(message, *font, surface);
    ApplyScreenProjection();

    GameHost& host = *GameHost::s_pGameHost;
    const u32 start = host.GetCurrentFrameTime();
    for (;;)
    {
        // Pumping the host advances the frame time the five-second check reads. Updating input
        // refreshes the triggered mask, which would otherwise never change.
        host.Update();
        Input::s_pInput->Update(0);
        WindowManager::sm_pInstance->Clear();
        DrawBlackBackground();

        glColor4x(RAW_ONE, RAW_ONE, RAW_ONE, RAW_ONE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        surface.Draw();
        // Each pass presents a full frame, so the message stays up for the whole wait.
        ScreenManager::GetPtr()->SwapBuffers(0);

        // A is looked at only once the five seconds are over.
        if (host.GetCurrentFrameTime() - start > DISMISS_AFTER_MS &&
            Input::s_pInput->GetController(0)->GetTriggeredButtons(EngineButton::eA) != 0)
            break;
    }
    // Reached only through the break above, so the font is held for as long as the message shows.
    FontManager::sm_pInstance->ReleaseFont(font);
}
} // namespace il
