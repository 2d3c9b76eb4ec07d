/*
 * Builds a fingertip from two nested round images and requests it as the view of a new UI entity.
 * The builder stores the finger object in the view, which Setup needs in order to hide it.
 */
#include "framework/authoring/VideoFingerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"

#include <string>

namespace brindle
{

void VideoFingerView::Setup()
{
    Finger->SetActive(false);
}

void BuildVideoFingerView(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    (root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>()).FillParent();
    auto& view = root.Add<VideoFingerView>();
    // A fingertip: a soft white disc with an ink rim, where the finger touches.
    SceneObject& finger = root.CreateChild("Finger");
    finger.Add<RectTransform>().SetSizeDelta({132, 132});
    auto& rim = finger.Add<UiImage>();
    // Half of 132, which rounds the square into a circle. The tip does the same with 54 of 108,
    // leaving a rim of 12 on each side when centred.
    rim.SetRounded(66);
    rim.SetTint(kit::Palette::Ink.WithAlpha(0.5f));
    // Neither image takes pointer hits, so the controls under the finger still receive the taps.
    rim.SetRaycastTarget(false);
    SceneObject& tip = finger.CreateChild("Tip");
    tip.Add<RectTransform>().SetSizeDelta({108, 108});
    auto& disc = tip.Add<UiImage>();
    disc.SetRounded(54);
    disc.SetTint(kit::Palette::White.WithAlpha(0.85f));
    disc.SetRaycastTarget(false);
    view.Finger = Weak<SceneObject>(&finger);
}

void InitializeVideoFingerSystem::Initialize()
{
    UiEntity& entity = _contexts.ui.CreateEntity();
    UiEntityExtensions::AddViewFromTemplate(_contexts, entity, Template(std::string(VideoFingerView::TemplateName)));
}

} // namespace brindle
