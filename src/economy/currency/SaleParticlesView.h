#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityViewOld.h"
#include "framework/views/Pool.h"
#include "generated/GameListeners.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brindle
{

class ParticleSystem;
class SceneObject;
class Text;

// The amount of one sale, floating up from where it was made and fading. Labels are pooled by the sale view: one
// goes back when its animation ends and shows the next sale's amount.
class SellLabelView final : public Behaviour, public IPoolable
{
public:
    Weak<Text> SellLabel;

    // Shows the text at a world position and runs the float; done is called once it has faded.
    void Setup(const std::string& text, Vector3 position, std::function<void()> done);
    void OnPoolEnter() override;
    void OnPoolExit() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Tween _sequence;
    Color _color;
};

// The coins that fly up from a sale and the label with what it earned, one of each a sale, for as long as the
// restaurant is open. Both rise from the place of the entity that carries the sale, lifted towards the camera so that
// they clear the table.
class SaleParticlesView final : public EntityViewOld, public IAnySaleListener
{
public:
    static constexpr std::string_view TemplateName = "SaleParticlesView";
    static constexpr int CoinsPerSale = 10;
    // From the point that sold to where its coins and amount start: four units towards the camera and a unit and a
    // half higher, so that they fly in front of what sold.
    static Vector3 Lift();

    Weak<ParticleSystem> Coins;
    brindle::Template SellLabelTemplate;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnySale(GameEntity& entity, double value) override;
    void OnDestroyed(GameEntity& entity) override;

    // Every label made so far, shown or waiting in the pool.
    std::vector<SellLabelView*> Labels() const;

private:
    std::optional<Pool<SellLabelView>> _labelPool;
};

void BuildSellLabel(SceneObject& root);
void BuildSaleParticlesView(SceneObject& root);

} // namespace brindle
