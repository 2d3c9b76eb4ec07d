/*
 * Shows the prompt when the OpenRateUs flag is announced and hides it on either answer. The object
 * is only switched off, never destroyed, so one instance serves each request.
 */
#include "framework/rateus/RateUsView.h"

#include "engine/scene/SceneObject.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/kit/Kit.h"
#include "framework/rateus/StorePage.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"

namespace brindle
{

void RateUsView::Setup()
{
    Object().SetActive(false);
    Entity().AddAnyOpenRateUsListener(Weak<IAnyOpenRateUsListener>(this));
    No->AddClickListener([this] { Close(); });
    Rate->AddClickListener([this] { RateUs(); });
}

void RateUsView::OnAnyOpenRateUs(UiEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void RateUsView::RateUs()
{
    StorePage::Open(Engine());
    // RateUsSavegameSystem turns this flag into the saved HasRated.
    LinkedContexts().ui.isRated(true);
    Close();
}

void RateUsView::Close()
{
    Object().SetActive(false);
}

void BuildRateUsView(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<RateUsView>();
    auto& body = kit::Popup(root, "Enjoying the game?");
    kit::Paragraph(body, "A rating helps other cooks find Brindlecourt. It takes a moment, and it means a lot to us.");
    auto& row = kit::Row(body);
    // Setup dereferences both No and Rate, so both have to be assigned before it runs.
    view.No = kit::Button(row, "Not now", kit::Tone::Plain);
    view.Rate = kit::Button(row, "Rate", kit::Tone::Go);
}

} // namespace brindle
