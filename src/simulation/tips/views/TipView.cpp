/*
 * Shows a tip entity as a stack of coins with its amount above and a larger coin spinning over it.
 * The builder creates the objects and hands coins and label to the view, which then follows the
 * entity's tip and position through listeners. The spinning coin is animated on its own,
 * independent of the amount.
 */
#include "simulation/tips/views/TipView.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "model/views/ModelLibrary.h"

#include <cmath>
#include <numbers>

namespace brindle
{

// Listeners report later changes, so the current position and tip are pushed through the same
// handlers once by hand.
void TipView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddTipListener(Weak<ITipListener>(this));
    entity.AddPositionListener(Weak<IPositionListener>(this));
    _first = entity.hasTip() ? entity.tip().Value : 0.0;
    if (entity.hasPosition())
        OnPosition(entity, entity.position().Value);
    OnTip(entity, _first);
}

void TipView::OnTip(GameEntity&, double value)
{
    if (Text* label = TipLabel.Get())
        label->SetText(CoinExtension::FormatValue(value, true, CurrencyType::Cash));
    if (_first <= 0.0)
        _first = value;
    int shown = 1;
    // The threshold doubles per coin. With a first tip of 100 the steps are 200, 400 and 800, so
    // 450 shows three coins and anything from 800 up shows four.
    for (double step = _first * 2.0; value >= step && shown < MaxCoins; step *= 2.0)
        ++shown;
    for (int i = 0; i < MaxCoins; ++i)
        if (SceneObject* coin = Coins[i].Get())
            coin->SetActive(i < shown);
}

void TipView::OnPosition(GameEntity&, const Vector2& value)
{
    Object().SetPosition({value.x, value.y, 0.0f});
}

void TipCoinView::OnCreated()
{
    _restZ = Object().LocalPosition().z;
}

void TipCoinView::OnUpdate()
{
    // The phase runs from 0 to 1 over two seconds. At 0.25 s it is 0.125, which puts the bob at
    // its peak of 0.2 and the turn at 45 degrees. Both meet their starting values at the wrap, so
    // no jump shows.
    const float phase = float(std::fmod(Engine().Time().TimeSinceStart(), 2.0) / 2.0);
    const float bob = 0.2f * std::sin(phase * 2.0f * std::numbers::pi_v<float> * 2.0f);
    Vector3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, at.y, _restZ + bob});
    Object().SetLocalRotation(Euler(Vector3{0.0f, 0.0f, phase * 360.0f}));
}

void BuildTipView(Engine& engine, SceneObject& root)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    auto& view = root.Add<TipView>();
    auto coin = std::make_shared<Mesh>(shapes::Cylinder({0.32f, 0.32f, 0.07f}, 0.02f, Color::Hex(0xFFC53D), 20));
    SceneObject& pile = root.CreateChild("Pile");
    pile.SetLocalPosition({0.0f, 0.0f, -0.9f});
    for (int i = 0; i < TipView::MaxCoins; ++i)
    {
        SceneObject& c = pile.CreateChild("Coin" + std::to_string(i));
        c.SetLocalPosition({0.04f * float(i % 2), 0.0f, -0.08f * float(i)});
        c.Add<MeshRenderer>(coin, models.World());
        view.Coins[i] = c;
    }
    // The big coin that floats over the pile, standing up to face the camera.
    SceneObject& spinner = root.CreateChild("Spinner");
    spinner.SetLocalPosition({0.0f, 0.0f, -1.5f});
    SceneObject& face = spinner.CreateChild("Face");
    // The tilt sits on a child because TipCoinView overwrites the spinner's own rotation on each
    // update.
    face.SetLocalRotation(Euler(Vector3{90.0f, 0.0f, 0.0f}));
    face.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Cylinder({0.4f, 0.4f, 0.08f}, 0.03f, Color::Hex(0xFFC53D), 24)), models.World());
    SceneObject& mark = face.CreateChild("Mark");
    mark.SetLocalPosition({0.0f, 0.0f, -0.045f});
    mark.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Cylinder({0.22f, 0.22f, 0.02f}, 0.0f, Color::Hex(0xFFDF7A), 16)),
        models.World());
    // Added after the spinner is placed, since the component takes its rest height from the
    // object's position.
    spinner.Add<TipCoinView>();
    // Over the spinning coin, clear of its bob.
    Text& label = kit::WorldLabel(root, "Amount", 48.0f, kit::Palette::Cash);
    label.Object().Parent()->SetLocalPosition({0.0f, 0.0f, -2.2f});
    view.TipLabel = label;
}

} // namespace brindle
