#pragma once

#include "ecs/Systems.h"
#include "savegame/SavegameEnvironment.h"
#include "savegame/services/SavegameFiles.h"

#include <memory>

namespace brindle
{

class Contexts;

// Loads the savegame when the application initialises and publishes its records, then writes the savegame whenever
// SavegameWrite is set (at start, on pause, every 10 seconds, after a purchase, on request) and at quit, and the backup
// every 35 seconds. The writes happen in the final barrier, which this feature fills in this order:
//   1. the purchase trigger;
//   2. the SavegameSync barrier, published in the App context: a feature whose live values must be in the records at
//      every write inserts there the systems that copy them in (wallets, tickets, chests), so that a write never
//      stores a frame's purchase without what it granted;
//   3. the main write; 4. the backup write.
// Needs the App context's FinalBarrier.
class SavegameFeature final : public ecs::Feature
{
public:
    // Without a path provider, the files lie at the top of the file store.
    SavegameFeature(Contexts& contexts, SavegameEnvironment environment,
                    std::shared_ptr<ISavegamePathProvider> pathProvider = nullptr);
};

} // namespace brindle
