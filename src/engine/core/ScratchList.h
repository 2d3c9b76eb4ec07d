#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace brindle
{

// A list borrowed for one scope from lists kept between frames, for a walk that must not see its own changes (a copy
// of children, services or listeners) and should allocate nothing once warm. Borrowing nests: a walk started inside
// another takes the next list, so no two walks share one. The lists are emptied on return and hold only capacity.
template <class T>
class ScratchList
{
public:
    ScratchList() : _pool(Pool())
    {
        if (_pool.Used == _pool.Lists.size())
            _pool.Lists.emplace_back();
        _list = &_pool.Lists[_pool.Used++];
    }
    ~ScratchList()
    {
        _list->clear();
        --_pool.Used;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() const { return *_list; }
    std::vector<T>* operator->() const { return _list; }

private:
    struct Lists
    {
        // A deque, so that borrowing one more list never moves those in use.
        std::deque<std::vector<T>> Lists;
        std::size_t Used = 0;
    };

    static Lists& Pool()
    {
        thread_local Lists pool;
        return pool;
    }

    Lists& _pool;
    std::vector<T>* _list;
};

} // namespace brindle
