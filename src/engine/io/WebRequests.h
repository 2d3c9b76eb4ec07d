#pragma once

#include "engine/Engine.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace brindle
{

enum class WebResult
{
    Success,
    // No answer: no route, refused, a broken connection, or an address that is not http or https.
    ConnectionError,
    // An answer with an error status (400 and above).
    ProtocolError,
    TimedOut,
};

struct WebResponse
{
    WebResult Result = WebResult::ConnectionError;
    // The HTTP status, 0 when there was no answer.
    int Status = 0;
    std::string Body;
    // Why it failed, for the log.
    std::string Error;

    bool Succeeded() const { return Result == WebResult::Success; }
};

// Web requests that answer later, on the main thread.
class IWebRequests : public IEngineService
{
public:
    using Callback = std::function<void(const WebResponse&)>;

    // Sends a GET. `done` runs from a later Poll, never from inside Get, also when the request fails at once.
    // Returns an id for Cancel.
    virtual int Get(std::string url, std::chrono::milliseconds timeout, Callback done) = 0;
    // The request's callback will not run. An unknown or finished id is ignored.
    virtual void Cancel(int request) = 0;
    // Runs the callbacks of the requests that have finished. Main thread; the engine calls it at the start of a frame.
    virtual void Poll() = 0;
    void OnFrameStart() override { Poll(); }
    // False when the machine has no network at all, so that a request would certainly fail.
    virtual bool IsNetworkReachable() const = 0;
};

// Requests over the network, sent from a worker thread.
class CurlWebRequests final : public IWebRequests
{
public:
    // Larger answers fail as connection errors.
    static constexpr size_t MaxBodyBytes = 16 << 20;

    CurlWebRequests();
    ~CurlWebRequests() override;

    int Get(std::string url, std::chrono::milliseconds timeout, Callback done) override;
    void Cancel(int request) override;
    void Poll() override;
    bool IsNetworkReachable() const override;

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

// A machine without network, for headless runs: every request fails with a connection error at the next Poll.
class OfflineWebRequests final : public IWebRequests
{
public:
    int Get(std::string url, std::chrono::milliseconds timeout, Callback done) override;
    void Cancel(int request) override;
    void Poll() override;
    bool IsNetworkReachable() const override { return false; }

private:
    struct Pending
    {
        int Id;
        Callback Done;
    };
    std::deque<Pending> _pending;
    int _lastId = 0;
};

} // namespace brindle
