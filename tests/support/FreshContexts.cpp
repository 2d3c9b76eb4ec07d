/*
 * Destroys and rebuilds the shared contexts around a test, so that its entities and ids do not
 * carry over.
 */
#include "support/FreshContexts.h"

namespace brindle::testing
{

FreshContexts::FreshContexts()
{
    Contexts::DestroySharedInstance();
    _contexts = &Contexts::sharedInstance();
    _contexts->ResetEntityIds();
    _contexts->AddEntityIdEventHandlers();
}

FreshContexts::~FreshContexts()
{
    Contexts::DestroySharedInstance();
}

} // namespace brindle::testing
