/*
 * Shows the consent popup only while the Init context holds no consent, and sets that flag on
 * acceptance.
 */
#include "app/startup/GDPRManager.h"

#include "app/startup/GdprPopup.h"
#include "generated/Contexts.h"

namespace brindle
{

void GDPRManager::Initialize(Contexts& contexts)
{
    _contexts = &contexts;
    const bool consent = contexts.init.isGDPRConsent();
    GDPRPopup->SetVisible(!consent);
    if (!consent)
        GDPRPopup->Initialize([manager = Weak<GDPRManager>(this)] {
            // The popup may outlive this manager; a late acceptance then does nothing.
            if (GDPRManager* live = manager.Get())
                live->Consent();
        });
}

void GDPRManager::Consent()
{
    if (_contexts)
        _contexts->init.isGDPRConsent(true);
}

} // namespace brindle
