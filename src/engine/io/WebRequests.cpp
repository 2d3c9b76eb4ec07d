/*
 * Fetches web addresses on a worker thread and hands the answers back on the thread that calls
 * Poll. Get queues a job under Lock and wakes the worker, which drives its transfers through one
 * curl multi handle and queues their outcomes; Poll takes those and runs the callbacks. Callbacks
 * stay on the polling side, so erasing one is enough to silence its request, and stopping the
 * transfer merely saves work. OfflineWebRequests keeps the same contract with a plain queue and no
 * thread.
 */
#include "engine/io/WebRequests.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <thread>
#include <unordered_map>
#include <vector>

namespace brindle
{

namespace
{

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first because std::equal reads prefix.size() characters of text. The
    // casts are needed since std::tolower is undefined for negative values, which a plain char can
    // hold.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

bool IsWebAddress(std::string_view url)
{
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

} // namespace

struct CurlWebRequests::Worker
{
    static constexpr int IdleWaitMs = 60 * 60 * 1000;

    struct Job
    {
        int Id = 0;
        std::string Url;
        long TimeoutMs = 0;
        std::string Body;
        // Set by Receive so that Outcome can name the cause; curl would report just a failed
        // write.
        bool TooLarge = false;
        // curl writes here while the handle lives, so the job must outlive its handle. Still empty
        // at the end means that curl left no text.
        char Error[CURL_ERROR_SIZE] = {};
    };

    struct Answer
    {
        int Id;
        WebResponse Response;
    };

    std::mutex Lock;
    // Guarded by Lock.
    std::vector<std::unique_ptr<Job>> Incoming;
    std::vector<int> Cancelled;
    std::deque<Answer> Finished;
    bool Stopping = false;

    // Belongs to the worker while that runs. Other threads may call curl_multi_wakeup on it, which
    // curl allows.
    CURLM* Multi = nullptr;
    std::thread Thread;

    // Main thread only.
    std::unordered_map<int, Callback> Callbacks;
    int LastId = 0;

    // The body can arrive in many pieces. Accepting fewer bytes than offered makes curl abort, so
    // returning 0 ends an answer that outgrows the limit. With 16,777,000 bytes held, a piece of
    // 216 still fits into the 16,777,216 and one of 217 does not.
    static size_t Receive(char* data, size_t size, size_t count, void* user)
    {
        auto& job = *static_cast<Job*>(user);
        const size_t bytes = size * count;
        if (job.Body.size() + bytes > MaxBodyBytes)
        {
            job.TooLarge = true;
            return 0;
        }
        job.Body.append(data, bytes);
        return bytes;
    }

    // The handle keeps the job's address, so the job must not move: Run moves the unique_ptr into
    // its map, which leaves the job itself in place. Null means that nothing was added to Multi.
    CURL* Start(Job& job)
    {
        CURL* easy = curl_easy_init();
        if (!easy)
            return nullptr;
        curl_easy_setopt(easy, CURLOPT_URL, job.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
        // Spans the whole transfer, redirects included.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.TimeoutMs);
        // Keeps curl from using signals for its timeouts, as they do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Get has checked the first address, but a redirect may name another scheme.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.Error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
        if (curl_multi_add_handle(Multi, easy) != CURLM_OK)
        {
            curl_easy_cleanup(easy);
            return nullptr;
        }
        return easy;
    }

    // Moves the body out, so it suits one call per job, made before the handle is cleaned up. A
    // 404 becomes a ProtocolError that keeps its body; a transfer that breaks off after a 200
    // becomes a ConnectionError with Status 200 and no body.
    static WebResponse Outcome(CURL* easy, Job& job, CURLcode code)
    {
        WebResponse response;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.Status = int(status);
        if (code == CURLE_OK)
        {
            response.Result = status >= 400 ? WebResult::ProtocolError : WebResult::Success;
            response.Body = std::move(job.Body);
            if (status >= 400)
                response.Error = "HTTP status " + std::to_string(status);
            return response;
        }
        response.Result = code == CURLE_OPERATION_TIMEDOUT ? WebResult::TimedOut : WebResult::ConnectionError;
        if (job.TooLarge)
            response.Error = "The answer is larger than " + std::to_string(MaxBodyBytes) + " bytes";
        else
            response.Error = job.Error[0] ? job.Error : curl_easy_strerror(code);
        return response;
    }

    // Takes Lock itself, so a caller must not hold it: std::mutex is not recursive.
    void Finish(int id, WebResponse response)
    {
        std::lock_guard guard(Lock);
        Finished.push_back({id, std::move(response)});
    }

    void Run()
    {
        std::unordered_map<CURL*, std::unique_ptr<Job>> running;
        auto drop = [&](CURL* easy) {
            // The job goes last because the handle points into it. The parameter is a copy, since
            // it may come from the key of the entry being erased.
            curl_multi_remove_handle(Multi, easy);
            curl_easy_cleanup(easy);
            running.erase(easy);
        };

        while (true)
        {
            std::vector<std::unique_ptr<Job>> incoming;
            std::vector<int> cancelled;
            {
                std::lock_guard guard(Lock);
                if (Stopping)
                    break;
                incoming.swap(Incoming);
                cancelled.swap(Cancelled);
            }
            for (auto& job : incoming)
            {
                if (CURL* easy = Start(*job))
                    running.emplace(easy, std::move(job));
                else
                    Finish(job->Id, {.Result = WebResult::ConnectionError, .Error = "The request could not be made"});
            }
            // New jobs were started first, so a request made and cancelled between two rounds is
            // found here. One that has already finished is not, and Poll skips its answer.
            for (const int id : cancelled)
            {
                const auto found = std::find_if(running.begin(), running.end(),
                                                [id](const auto& entry) { return entry.second->Id == id; });
                if (found != running.end())
                    drop(found->first);
            }

            int active = 0;
            curl_multi_perform(Multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(Multi, &left))
            {
                if (message->msg != CURLMSG_DONE)
                    continue;
                CURL* easy = message->easy_handle;
                const auto found = running.find(easy);
                if (found == running.end())
                    continue;
                // The message may not survive the removal of its handle, so its result is read
                // before drop.
                Finish(found->second->Id, Outcome(easy, *found->second, message->data.result));
                drop(easy);
            }
            // Woken by Get, Cancel and stopping; with nothing running there is nothing to look at before then.
            curl_multi_poll(Multi, nullptr, 0, running.empty() ? IdleWaitMs : 1000, nullptr);
        }

        // Transfers cut short by stopping get no answer, but their handles must leave Multi before
        // it is cleaned up.
        while (!running.empty())
            drop(running.begin()->first);
    }
};

CurlWebRequests::CurlWebRequests() : _worker(std::make_unique<Worker>())
{
    // Counted by the library, so that every instance may call it.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _worker->Multi = curl_multi_init();
    if (!_worker->Multi)
    {
        // The destructor does not run when a constructor throws, so the library's count is given
        // back here.
        curl_global_cleanup();
        throw std::runtime_error("Web requests could not start");
    }
    // Started last, because Run uses Multi at once. The raw pointer holds, as the destructor joins
    // the thread before the Worker is freed.
    _worker->Thread = std::thread([worker = _worker.get()] { worker->Run(); });
}

// The worker uses Multi until it is joined, so the cleanup must follow the join. Callbacks still
// waiting are destroyed without running.
CurlWebRequests::~CurlWebRequests()
{
    {
        std::lock_guard guard(_worker->Lock);
        _worker->Stopping = true;
    }
    curl_multi_wakeup(_worker->Multi);
    _worker->Thread.join();
    curl_multi_cleanup(_worker->Multi);
    curl_global_cleanup();
}

int CurlWebRequests::Get(std::string url, std::chrono::milliseconds timeout, Callback done)
{
    const int id = ++_worker->LastId;
    _worker->Callbacks.emplace(id, std::move(done));
    if (!IsWebAddress(url))
    {
        _worker->Finish(id,
                        {.Result = WebResult::ConnectionError, .Error = "Only http and https addresses are fetched"});
        return id;
    }
    auto job = std::make_unique<Worker::Job>();
    job->Id = id;
    job->Url = std::move(url);
    // Zero would mean no limit at all.
    job->TimeoutMs = std::max<long>(1, long(timeout.count()));
    {
        std::lock_guard guard(_worker->Lock);
        _worker->Incoming.push_back(std::move(job));
    }
    // If the worker is not waiting just now, its next curl_multi_poll returns at once, so the
    // wake-up is not lost.
    curl_multi_wakeup(_worker->Multi);
    return id;
}

void CurlWebRequests::Cancel(int request)
{
    if (_worker->Callbacks.erase(request) == 0)
        return;
    {
        std::lock_guard guard(_worker->Lock);
        _worker->Cancelled.push_back(request);
    }
    curl_multi_wakeup(_worker->Multi);
}

void CurlWebRequests::Poll()
{
    std::deque<Worker::Answer> finished;
    {
        std::lock_guard guard(_worker->Lock);
        // Callbacks run without the lock, so they may call Get and Cancel. Answers queued
        // meanwhile wait for the next Poll.
        finished.swap(_worker->Finished);
    }
    while (!finished.empty())
    {
        Worker::Answer answer = std::move(finished.front());
        finished.pop_front();
        const auto found = _worker->Callbacks.find(answer.Id);
        if (found == _worker->Callbacks.end())
            continue;
        // Taken out before it runs: a Get inside the callback may rehash the map, and a callback
        // that throws must not run twice.
        Callback done = std::move(found->second);
        _worker->Callbacks.erase(found);
        try
        {
            if (done)
                done(answer.Response);
        }
        catch (...)
        {
            // The answers after a failing callback wait for the next Poll rather than being lost.
            std::lock_guard guard(_worker->Lock);
            // Put in front of newer answers, which keeps the order of finishing.
            _worker->Finished.insert(_worker->Finished.begin(), std::make_move_iterator(finished.begin()),
                                     std::make_move_iterator(finished.end()));
            throw;
        }
    }
}

bool CurlWebRequests::IsNetworkReachable() const
{
    ifaddrs* interfaces = nullptr;
    // Not knowing is not a reason to stop trying: the request itself will tell.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        // An interface can come without an address, so ifa_addr is tested before its family is
        // read.
        const bool usable = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
                            !(entry->ifa_flags & IFF_LOOPBACK) && entry->ifa_addr &&
                            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        reachable = reachable || usable;
    }
    freeifaddrs(interfaces);
    return reachable;
}

int OfflineWebRequests::Get(std::string, std::chrono::milliseconds, Callback done)
{
    _pending.push_back({++_lastId, std::move(done)});
    return _lastId;
}

void OfflineWebRequests::Cancel(int request)
{
    std::erase_if(_pending, [request](const Pending& pending) { return pending.Id == request; });
}

void OfflineWebRequests::Poll()
{
    // Requests made by a callback wait for the next Poll, as they would on a network.
    for (size_t count = _pending.size(); count > 0 && !_pending.empty(); --count)
    {
        // Off the queue before it runs, so the callback may change _pending. The loop also tests
        // for empty because a callback can cancel requests behind it.
        Callback done = std::move(_pending.front().Done);
        _pending.pop_front();
        if (done)
            done({.Result = WebResult::ConnectionError, .Error = "There is no network"});
    }
}

} // namespace brindle
