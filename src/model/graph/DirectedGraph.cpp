/*
 * Stores a directed graph as plain lists of vertices and edges and finds routes with the fewest
 * edges. Lookups scan the lists, so their cost grows with the graph.
 */
#include "model/graph/DirectedGraph.h"

#include <algorithm>
#include <deque>
#include <map>

namespace brindle
{

std::string DirectedGraph::Edge::ToString() const
{
    return std::to_string(Source) + " -> " + std::to_string(Target);
}

bool DirectedGraph::AddVertex(int vertex)
{
    if (ContainsVertex(vertex))
        return false;
    _vertices.push_back(vertex);
    return true;
}

// Registers both ends first, so every edge added here joins known vertices. Repeated edges are
// kept.
void DirectedGraph::AddEdge(int source, int target)
{
    AddVertex(source);
    AddVertex(target);
    _edges.push_back({source, target});
}

bool DirectedGraph::ContainsVertex(int vertex) const
{
    return std::find(_vertices.begin(), _vertices.end(), vertex) != _vertices.end();
}

std::optional<std::vector<DirectedGraph::Edge>> DirectedGraph::ShortestPath(int source, int target) const
{
    if (!ContainsVertex(source) || !ContainsVertex(target))
        return std::nullopt;
    // Breadth first; each vertex remembers the edge it was first reached by.
    std::map<int, const Edge*> reachedBy{{source, nullptr}};
    // The source maps to null, which marks the start of the route. If source and target are equal,
    // the search is skipped and the route is empty, unlike the nullopt for no route.
    std::deque<int> open{source};
    while (!open.empty() && !reachedBy.contains(target))
    {
        const int vertex = open.front();
        open.pop_front();
        // The emplace fails for a vertex already reached, so its first and shortest way in stays,
        // and cycles end. On a tie, the vertex taken from the queue first wins. The stored
        // pointers hold because the edge list does not change during the search.
        for (const Edge& edge : _edges)
            if (edge.Source == vertex && reachedBy.emplace(edge.Target, &edge).second)
                open.push_back(edge.Target);
    }
    if (!reachedBy.contains(target))
        return std::nullopt;
    std::vector<Edge> route;
    // Walks back from the target: for 1 -> 2 -> 4 it collects 2 -> 4, then 1 -> 2, and stops at
    // the null of vertex 1. Hence the reversal below.
    for (const Edge* edge = reachedBy.at(target); edge; edge = reachedBy.at(edge->Source))
        route.push_back(*edge);
    std::reverse(route.begin(), route.end());
    return route;
}

} // namespace brindle
