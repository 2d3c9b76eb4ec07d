#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Fade.h"
#include "engine/ui/UiMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brindle
{

class RectTransform;
class Texture;

// One texture's share of a graphic's triangles; no texture is plain white.
struct UiPart
{
    std::shared_ptr<brindle::Texture> Texture;
    UiMesh Mesh;
};

// Something drawn on the interface, in its object's rectangle. Custom graphics derive from it and build their own
// triangles in BuildParts; the interface rebuilds them when SetDirty was called or the rectangle or scale changed.
class Graphic : public Behaviour, public IFadable
{
public:
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);
    float Alpha() const override { return _tint.A; }
    void SetAlpha(float alpha) override { SetTint(_tint.WithAlpha(alpha)); }

    // Takes pointer hits, also when fully transparent.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Drawn only outside the nearest stencil mask above it, instead of only inside (the dimming around a hole).
    bool DrawOutsideMask() const { return _drawOutsideMask; }
    void SetDrawOutsideMask(bool value) { _drawOutsideMask = value; }

    // After the rectangle test: whether a screen point counts as a hit. Graphics with holes override it.
    virtual bool HitTest(Vector2 screenPoint) const;

    RectTransform& Rect() const;
    void SetDirty() { _dirty = true; }

    // Its triangles in its rectangle's local units, rebuilt as needed. The tint's alpha is not in them: it is applied
    // when drawn, so that a fade costs no rebuild.
    const std::vector<UiPart>& Parts(float pixelsPerUnit);
    // Drawn at whole pixels when not rotated, so that text rasterised for the screen stays crisp.
    virtual bool SnapsToPixels() const { return false; }

protected:
    virtual void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) = 0;
    // Whether the parts need building again for a reason of the graphic's own (the glyph atlas was renewed).
    virtual bool IsStale() const { return false; }
    // The colour to build with: the tint at full opacity.
    Color BuildTint() const { return _tint.WithAlpha(1.0f); }
    void OnCreated() override;

private:
    Color _tint;
    std::vector<UiPart> _parts;
    brindle::Rect _builtArea;
    float _builtScale = 0.0f;
    bool _dirty = true;
    bool _raycastTarget = true;
    bool _drawOutsideMask = false;
};

} // namespace brindle
