#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brindle
{

// A directed graph over whole-number vertices, such as an area's sub-areas joined by rails. Two edges may join the
// same vertices; vertices and edges keep the order they were added in.
class DirectedGraph
{
public:
    struct Edge
    {
        int Source = 0;
        int Target = 0;

        bool operator==(const Edge&) const = default;
        // "source -> target".
        std::string ToString() const;
    };

    // False when the vertex is there already.
    bool AddVertex(int vertex);
    // Adds the missing vertices first.
    void AddEdge(int source, int target);

    bool ContainsVertex(int vertex) const;
    const std::vector<int>& Vertices() const { return _vertices; }
    const std::vector<Edge>& Edges() const { return _edges; }

    // The fewest edges from one vertex to another, each edge weighing 1; of equal routes the one that takes earlier
    // edges first. Nothing when the target cannot be reached; no edges when it is the source.
    std::optional<std::vector<Edge>> ShortestPath(int source, int target) const;

private:
    std::vector<int> _vertices;
    std::vector<Edge> _edges;
};

} // namespace brindle
