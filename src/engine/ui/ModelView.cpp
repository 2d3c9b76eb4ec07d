/*
 * Keeps a texture as large as the rectangle's pixels, and sets it as the camera's target and the
 * image's picture. Refresh does all of this and changes only what differs, so it can run in every
 * layout pass.
 */
#include "engine/ui/ModelView.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

void ModelView::OnCreated()
{
    // Both parts have to exist before Refresh, which requires them.
    if (!Object().Has<RectTransform>())
        Object().Add<RectTransform>();
    if (!Object().Has<RawImage>())
        Object().Add<RawImage>();
    Refresh();
}

void ModelView::OnDisabled()
{
    // Cleared only while it is still this view's texture, so a target set by someone else stays.
    if (brindle::Camera* camera = Camera.Get(); camera && camera->Target == _texture)
        camera->Target = nullptr;
}

void ModelView::Refresh()
{
    const auto& rect = Object().Require<RectTransform>();
    const Vector2 pixels = glm::abs(rect.Size() * rect.PixelsPerUnit() * std::clamp(Resolution, 0.05f, 4.0f));
    // Rounded up and held to 1 to 4096, so an empty rectangle still gets a texture of one pixel.
    const Vector2Int size(std::clamp(int(std::ceil(pixels.x)), 1, 4096), std::clamp(int(std::ceil(pixels.y)), 1, 4096));
    if (!_texture || _texture->Size() != size)
        _texture = std::make_shared<Texture>(size.x, size.y);
    if (brindle::Camera* camera = Camera.Get(); camera && camera->Target != _texture && Enabled())
        camera->Target = _texture;
    auto& image = Object().Require<RawImage>();
    if (image.Texture() != _texture)
        image.SetTexture(_texture);
}

} // namespace brindle
