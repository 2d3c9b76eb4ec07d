#pragma once

#include "model/config/ICustomerConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace brindle
{

class Contexts;
class GameEntity;
class Random;

// Dresses a transport's passengers from look lists.
class CustomerConfigurator
{
public:
    virtual ~CustomerConfigurator() = default;

    // Parts and colours by the passenger's id, each list on its own count (an empty list leaves its part empty),
    // then the passenger's view.
    virtual void Customize(const Contexts& contexts, const CustomerConfigData& config, GameEntity& customer,
                           Random& random) const;
};

// Crews of a spaceship: one in five is an alien without hair, the others wear the event helmet.
class SpaceshipCustomerConfigurator final : public CustomerConfigurator
{
public:
    void Customize(const Contexts& contexts, const CustomerConfigData& config, GameEntity& customer,
                   Random& random) const override;
};

// One kind of transport that brings a group of customers to a dock and takes them away again.
class TransportConfig
{
public:
    // Arrives and leaves on foot along the pedestrians' ways, rather than after set times.
    bool UsesPedestrianPath = false;
    float TimeToArriveAfterSpawn = 0.0f;
    // From leaving to the request of the next one.
    float TimeToDepartureAfterFull = 0.0f;
    int MaxPassengerCount = 0;
    // The transport's view.
    std::string Template;
    // Tiles a second, on foot.
    float BaseSpeed = 3.0f;
    // Between two passengers leaving by the same embark point.
    float MinEmbarkTime = 0.3f;
    float MaxEmbarkTime = 0.6f;
    bool CustomersWalkToEmbarkPoints = true;
    // None dresses passengers plainly.
    std::shared_ptr<const CustomerConfigurator> Configurator;
    // None dresses them from the restaurant's own lists.
    std::optional<CustomerConfigData> CustomerConfig;
};

} // namespace brindle
