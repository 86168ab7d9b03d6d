// The GL half of il::Camera: the view translation.
#include "engine/graphics/Camera.h"

#include "engine/graphics/PixelSnap.h"

#include <GLES/gl.h>

namespace il
{
void Camera::Apply()
{
    // The zoom moves toward its target but is not applied to the drawing.
    if (m_zoom < m_zoomTarget)
        m_zoom = m_zoom + m_zoomStep > m_zoomTarget ? m_zoomTarget : m_zoom + m_zoomStep;
    else if (m_zoom > m_zoomTarget)
        m_zoom = m_zoom - m_zoomStep < m_zoomTarget ? m_zoomTarget : m_zoom - m_zoomStep;
    glTranslatex((-SnapToPixel(-m_viewOffset.x)).GetRaw(), (-SnapToPixel(-m_viewOffset.y)).GetRaw(),
                 m_viewOffset.z.GetRaw());
}
} // namespace il
