#include "app/GameStart.h"

namespace brindle::app
{

void StartGame(Engine&, const HostPaths&)
{
    // The root object, the consent popup and the loading screen are set up here once they exist; until then the
    // engine runs an empty scene.
}

} // namespace brindle::app
