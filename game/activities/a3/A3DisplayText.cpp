/*
 * Draws a pot's or an area's text onto a small transparent surface, with a font borrowed from the
 * font manager.
 */
#include "game/activities/a3/A3DisplayText.h"

#include "engine/graphics/FontManager.h"

namespace game
{
namespace
{
const char* const FONT = "VTCurry";
const il::u32 FONT_SIZE = 10;
const il::Fixed TEXT_DEPTH = 190;
} // namespace

A3DisplayText::~A3DisplayText()
{
    // The font is given back only when one was taken and the manager still exists.
    if (m_pFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
}

void A3DisplayText::Initialise()
{
    if (il::FontManager::sm_pInstance != nullptr)
        m_pFont = il::FontManager::sm_pInstance->GetFont(FONT, FONT_SIZE);
    m_properties = il::TextProperties::Make(il::Vector3(0, 0, 0), 1, il::Vector3(1, 1, 1), 0.75, 2, 2);
    m_properties.horizontalAlignment = 2;
    m_properties.verticalAlignment = 2;
    m_properties.unused = 0;
    m_properties.shadowOn = 1;
    m_surface.Initialise(256, 64, 32);
    // A clear alpha of zero leaves the surface transparent around the glyphs.
    m_surface.SetClearAlpha(0);
    m_surface.SetClearColor(il::Vector3(0, 0, 0));
    il::Vector3 position = m_surface.GetPosition();
    position.z = TEXT_DEPTH;
    m_surface.SetPosition(position);
}

void A3DisplayText::Show(const std::string& text)
{
    m_surface.Clear();
    // Without a font the surface is simply left cleared.
    if (m_pFont != nullptr)
        m_surface.DrawText(text, m_pFont, 0, 0, m_properties);
}
} // namespace game
