/*
 * Plays the part of a store: it starts, sells and restores, and tells the listener the results.
 * Requests do not answer in place; they queue a callback in _answers, and OnFrameStart delivers it
 * with the outcome in force by then. Initialize has to come first, since it sets the listener that
 * answers are tied to and, once answered, the product list. Non-consumables bought go into _owned
 * and its file, from which RestoreTransactions delivers them again. ParseLocalStore stands apart
 * and reads a catalogue of the kind the constructor takes.
 */
#include "platform/store/Purchasing.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/io/FileStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brindle
{

std::string_view InitializationFailureReasonName(InitializationFailureReason reason)
{
    switch (reason)
    {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

LocalPurchasing::LocalPurchasing(Console& console, const Time& time, IFileStore& files,
                                 std::map<std::string, CatalogueEntry> catalogue)
    : _console(console), _time(time), _files(files), _catalogue(std::move(catalogue))
{
    LoadOwned();
}

bool LocalPurchasing::SetOutcome(std::string_view word)
{
    const auto outcome = ParseProviderOutcome(word);
    if (outcome)
        _outcome = *outcome;
    return outcome.has_value();
}

void LocalPurchasing::Answer(std::function<void(ProviderOutcome)> answer)
{
    // The answer belongs to the listener set at this moment. The delay runs in unscaled time: a
    // request at 10.0 falls due at 10.3.
    _answers.Add(Weak<Trackable>(_listener), _time.UnscaledTimeSinceStart(), AnswerDelay, std::move(answer));
}

void LocalPurchasing::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products)
{
    _listener = Weak<IStoreListener>(&listener);
    // A dialog left open by an earlier listener no longer clears this flag once that listener is
    // gone, so a new start does.
    _purchasing = false;
    Answer([this, products = std::move(products)](ProviderOutcome outcome) {
        if (outcome == ProviderOutcome::Fail)
        {
            _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        _products.clear();
        for (const ProductDefinition& definition : products)
        {
            auto product = std::make_shared<Product>();
            product->Definition = definition;
            // Looked up by the store-specific id, not by Id. Of two definitions with one listed,
            // the start succeeds with one product; with none listed it fails below.
            const auto entry = _catalogue.find(definition.StoreSpecificId);
            if (entry == _catalogue.end())
            {
                // A real store leaves out what its catalogue does not list.
                _console.LogWarning(fmt::format("The local store lists no product {}", definition.StoreSpecificId));
                continue;
            }
            product->Metadata = {.LocalizedPriceString = entry->second.Price,
                                 .LocalizedTitle = entry->second.Title,
                                 .LocalizedDescription = entry->second.Description,
                                 .IsoCurrencyCode = "EUR",
                                 .LocalizedPrice = entry->second.Amount};
            _products.push_back(std::move(product));
        }
        if (_products.empty())
        {
            _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        _listener->OnInitialized(*this, *this);
    });
}

void LocalPurchasing::InitiatePurchase(const std::shared_ptr<Product>& product)
{
    // Refusals are queued too, so the listener hears them from OnFrameStart and not from inside
    // InitiatePurchase. Their reason does not depend on the outcome.
    const auto fail = [this, product](PurchaseFailureReason reason) {
        Answer([this, product, reason](ProviderOutcome) { _listener->OnPurchaseFailed(product, reason); });
    };
    if (_purchasing)
        return fail(PurchaseFailureReason::ExistingPurchasePending);
    if (!product || !product->AvailableToPurchase)
        return fail(PurchaseFailureReason::ProductUnavailable);
    if (!_presenter)
        return fail(PurchaseFailureReason::PurchasingUnavailable);
    _purchasing = true;
    // The dialog may answer much later, so the callback keeps its own weak reference to the
    // listener, and only its first answer counts.
    _presenter->Ask(product->Metadata, [this, product, listener = _listener, asked = false](bool buy) mutable {
        if (asked || !listener)
            return;
        asked = true;
        _answers.Add(listener, _time.UnscaledTimeSinceStart(), 0.0, [this, product, buy](ProviderOutcome outcome) {
            // Cleared before the listener is called, so that it can start the next purchase from
            // its callback.
            _purchasing = false;
            // Cancelling wins over the outcome: with "fail" set, a cancel still reports
            // UserCancelled, and only a yes reports PaymentDeclined.
            if (!buy)
                _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            else if (outcome == ProviderOutcome::Fail)
                _listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            else
            {
                // Saved before delivery, so the purchase is written by the time the listener hears
                // of it. Consumables and subscriptions are not remembered, so a restore does not
                // bring them back.
                if (product->Definition.Type == ProductType::NonConsumable)
                {
                    _owned.insert(product->Definition.StoreSpecificId);
                    SaveOwned();
                }
                Deliver(product);
            }
        });
    });
}

void LocalPurchasing::Deliver(const std::shared_ptr<Product>& product)
{
    // Writes into the shared Product, replacing its last transaction. The count starts at zero in
    // each run, so the first delivery is local-1.
    product->TransactionId = fmt::format("local-{}", ++_transactions);
    product->Receipt = fmt::format(R"({{"Store":"local","TransactionID":"{}","Payload":"no money was taken"}})",
                                   product->TransactionId);
    _listener->ProcessPurchase(product);
}

void LocalPurchasing::RestoreTransactions(std::function<void(bool success)> done)
{
    Answer([this, done = std::move(done)](ProviderOutcome outcome) {
        if (outcome == ProviderOutcome::Fail)
        {
            if (done)
                done(false);
            return;
        }
        // Reads the file again, so the restore goes by what is stored and not by what memory
        // holds.
        LoadOwned();
        // Walks a copy and tests _listener in each round, because ProcessPurchase runs listener
        // code that may end the listener. An owned id without a listed product is skipped.
        for (const auto& product : std::vector(_products))
            if (_owned.contains(product->Definition.StoreSpecificId) && _listener)
                Deliver(product);
        if (done && _listener)
            done(true);
    });
}

void LocalPurchasing::LoadOwned()
{
    _owned.clear();
    const auto text = _files.Read(OwnedFile);
    if (!text)
        return;
    try
    {
        const auto root = nlohmann::json::parse(*text);
        for (const auto& id : root.at("Owned"))
            _owned.insert(id.get<std::string>());
    }
    catch (const std::exception& error)
    {
        // The file is the store's own: a broken one forgets what it held, as a store that lost its cache would.
        _console.LogError(fmt::format("The local store's {} is unreadable: {}", OwnedFile, error.what()));
    }
}

void LocalPurchasing::SaveOwned()
{
    nlohmann::json owned = nlohmann::json::array();
    // The set is sorted and free of duplicates, so the same purchases give the same text.
    for (const auto& id : _owned)
        owned.push_back(id);
    _files.Write(OwnedFile, nlohmann::json{{"Owned", owned}}.dump());
}

void LocalPurchasing::OnFrameStart()
{
    _answers.Deliver(_time.UnscaledTimeSinceStart(), _outcome);
}

LocalStoreContent ParseLocalStore(std::string_view json)
{
    LocalStoreContent content;
    nlohmann::json root;
    try
    {
        root = nlohmann::json::parse(json);
        content.StorePage = root.at("storePage").get<std::string>();
        // Only tests that the key exists, here where a failure is still reported as the file's.
        root.at("products").items();
    }
    catch (const nlohmann::json::exception& error)
    {
        throw std::runtime_error(fmt::format("The local store's file is wrong: {}", error.what()));
    }
    for (const auto& [id, entry] : root.at("products").items())
    {
        // A try of its own lets the message name the product's id. One wrong product fails the
        // whole parse, with no partial catalogue returned.
        try
        {
            content.Catalogue[id] = {entry.at("title").get<std::string>(), entry.at("description").get<std::string>(),
                                     entry.at("price").get<std::string>(), entry.at("amount").get<double>()};
        }
        catch (const nlohmann::json::exception& error)
        {
            throw std::runtime_error(fmt::format("The local store's product {} is wrong: {}", id, error.what()));
        }
    }
    return content;
}

} // namespace brindle
