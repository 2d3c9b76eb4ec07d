#include "engine/ui/UiSystem.h"

#include "engine/core/ScratchList.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/WorldAnchor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

namespace brindle
{
namespace
{

// Carries what a world canvas draws from the world onto the screen, worked out once a canvas.
struct Projector
{
    Matrix4 ClipFromWorld{1.0f};
    Rect Pixels;

    explicit Projector(const Camera& camera)
        : ClipFromWorld(camera.ProjectionMatrix() * camera.ViewMatrix()), Pixels(camera.PixelRect())
    {}

    // From a point already in clip space to screen pixels.
    Vector2 ToPixels(const Vector4& clip) const
    {
        const Vector2 ndc = std::abs(clip.w) > 1e-12f ? Vector2(clip) / clip.w : Vector2(clip);
        return {Pixels.X + (ndc.x * 0.5f + 0.5f) * Pixels.Width, Pixels.Y + (ndc.y * 0.5f + 0.5f) * Pixels.Height};
    }
};

struct DrawState
{
    float Alpha = 1.0f;
    // Set below a world canvas.
    const Projector* World = nullptr;
    std::optional<Rect> Clip;
    // The rectangle masks above that do not lie square on the screen (turned, or tilted in the world), as their
    // corners on the screen; Clip holds only their bounds.
    std::vector<std::array<Vector2, 4>> TurnedClips;
    // Inside a stencil mask.
    bool Masked = false;
};

class Drawer
{
public:
    explicit Drawer(UiDrawList& list) : _list(list) {}

    void Visit(SceneObject& object, DrawState state)
    {
        if (!object.ActiveInHierarchy())
            return;
        const UiParts* parts = PartsOf(object);
        if (!parts)
        {
            // A plain object in the tree only groups what is below it.
            for (SceneObject* child : object.Children())
                Visit(*child, state);
            return;
        }
        if (parts->Anchor && parts->Anchor->IsHidden())
            return;
        for (const auto* group : parts->Groups)
            if (group->Enabled())
                state.Alpha = (group->IgnoreParentGroups ? 1.0f : state.Alpha) * group->Alpha();
        if (state.Alpha <= 0.0f)
            return;
        if (parts->Clip && parts->Clip->Enabled())
        {
            const Rect area = parts->Rect->WorldRect();
            state.Clip = state.Clip ? Intersection(*state.Clip, area) : area;
            const auto corners = parts->Rect->WorldCorners();
            if (!Square(corners))
                state.TurnedClips.push_back(corners);
        }

        const Mask* mask = parts->StencilMask && parts->StencilMask->Enabled() ? parts->StencilMask : nullptr;
        Graphic* shape = mask && !parts->Graphics.empty() ? parts->Graphics.front() : nullptr;
        for (auto* graphic : parts->Graphics)
            if (graphic->Enabled() && !(graphic == shape && !mask->ShowGraphic))
                Add(*graphic, state,
                    graphic->DrawOutsideMask() && state.Masked ? StencilTest::Outside : StencilTest::Inside,
                    UiDrawBatch::Kinds::Draw);

        if (shape)
        {
            // A mask is one push, whatever parts its shape has, so that it matches its one pop.
            const std::size_t before = _list.Batches.size();
            Add(*shape, state, StencilTest::Inside, UiDrawBatch::Kinds::MaskPush);
            UiDrawBatch push{UiDrawBatch::Kinds::MaskPush, StencilTest::Inside, nullptr, {}};
            for (std::size_t i = before; i < _list.Batches.size(); ++i)
            {
                if (!push.Texture)
                    push.Texture = _list.Batches[i].Texture;
                push.Mesh.Append(_list.Batches[i].Mesh);
            }
            _list.Batches.resize(before);
            _list.Batches.push_back(std::move(push));
            state.Masked = true;
        }
        for (SceneObject* child : object.Children())
            Visit(*child, state);
        if (shape)
            _list.Batches.push_back({UiDrawBatch::Kinds::MaskPop, StencilTest::Inside, nullptr, {}});
    }

private:
    // Whether a rectangle's corners on the screen make a box with sides along the screen's axes.
    static bool Square(const std::array<Vector2, 4>& c)
    {
        const float tolerance = 1e-3f;
        return std::abs(c[0].x - c[1].x) <= tolerance && std::abs(c[2].x - c[3].x) <= tolerance &&
               std::abs(c[1].y - c[2].y) <= tolerance && std::abs(c[3].y - c[0].y) <= tolerance;
    }

    // Keeps what lies inside a convex four-sided shape, whichever way round its corners go.
    static void ClipToQuad(UiMesh& mesh, const std::array<Vector2, 4>& c)
    {
        const Vector2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        for (std::size_t i = 0; i < 4 && !mesh.Empty(); ++i)
        {
            const Vector2 edge = c[(i + 1) % 4] - c[i];
            Vector2 inward{-edge.y, edge.x};
            if (glm::dot(centre - c[i], inward) < 0.0f)
                inward = -inward;
            mesh.ClipToHalfPlane(c[i], inward);
        }
    }

    static Rect Intersection(const Rect& a, const Rect& b)
    {
        const Vector2 lo = glm::max(a.Min(), b.Min());
        return Rect::FromMinMax(lo, glm::max(lo, glm::min(a.Max(), b.Max())));
    }

    void Add(Graphic& graphic, const DrawState& state, StencilTest test, UiDrawBatch::Kinds kind)
    {
        const RectTransform& rect = graphic.Rect();
        // Wholly clipped away (a row scrolled out of its list): nothing to place or cut.
        if (state.Clip && !state.Clip->Overlaps(rect.WorldRect()))
            return;
        const Matrix4& toWorld = graphic.Object().LocalToWorld();
        const float alpha = kind == UiDrawBatch::Kinds::Draw ? state.Alpha * graphic.Alpha() : 1.0f;
        // Invisible graphics still take the pointer, but cost nothing to draw.
        if (alpha <= 0.0f)
            return;
        const Projector* world = state.World;
        // Under a world canvas, one matrix from the graphic's units straight to clip space.
        const Matrix4 toClip = world ? world->ClipFromWorld * toWorld : Matrix4(1.0f);
        const auto place = [&](Vector2 local) {
            if (world)
                return world->ToPixels(toClip * Vector4(local, 0.0f, 1.0f));
            return Vector2(toWorld * Vector4(local, 0.0f, 1.0f));
        };
        Vector2 snap(0.0f);
        if (graphic.SnapsToPixels())
        {
            // Only a rectangle that lies square on the screen can be moved onto whole pixels.
            const Vector2 min = rect.LocalRect().Min();
            const Vector2 corner = place(min);
            const Vector2 across = place(min + Vector2{1.0f, 0.0f}) - corner;
            const Vector2 up = place(min + Vector2{0.0f, 1.0f}) - corner;
            if (std::abs(across.y) <= 1e-4f * std::abs(across.x) && std::abs(up.x) <= 1e-4f * std::abs(up.y))
                snap = glm::round(corner) - corner;
        }
        for (const UiPart& part : graphic.Parts(rect.PixelsPerUnit()))
        {
            if (part.Mesh.Empty())
                continue;
            UiMesh placed = part.Mesh;
            Vector2 lo(std::numeric_limits<float>::max());
            Vector2 hi(std::numeric_limits<float>::lowest());
            for (UiVertex& v : placed.Vertices)
            {
                v.Position = place(v.Position) + snap;
                v.Tint.A *= alpha;
                lo = glm::min(lo, v.Position);
                hi = glm::max(hi, v.Position);
            }
            // Only what reaches past the clip is cut.
            if (state.Clip && !(state.Clip->Contains(lo) && state.Clip->Contains(hi)))
                placed.ClipToRect(*state.Clip);
            for (const auto& corners : state.TurnedClips)
                ClipToQuad(placed, corners);
            if (placed.Empty())
                continue;
            if (!_list.Batches.empty())
            {
                UiDrawBatch& last = _list.Batches.back();
                if (last.Kind == kind && kind == UiDrawBatch::Kinds::Draw && last.Test == test &&
                    last.Texture == part.Texture)
                {
                    last.Mesh.Append(placed);
                    continue;
                }
            }
            _list.Batches.push_back({kind, test, part.Texture, std::move(placed)});
        }
    }

    UiDrawList& _list;
};

// Points asked about together, as bits: one walk of the tree answers all of them as each alone would be answered.
using PointBits = std::uint64_t;
constexpr int MaxPointsAWalk = 64;

struct HitQuery
{
    std::span<const Vector2> Points;
    std::span<SceneObject*> Hits;
};

template <class Test>
PointBits Where(PointBits points, Test&& test)
{
    PointBits passed = 0;
    for (PointBits left = points; left != 0; left &= left - 1)
        if (const int i = std::countr_zero(left); test(i))
            passed |= PointBits(1) << i;
    return passed;
}

// Answers the open points that land on this object or below it, and returns those still open. `insideMask` holds the
// points that lie inside the nearest stencil mask above (all of them where there is none).
PointBits Hit(SceneObject& object, const HitQuery& query, PointBits open, PointBits insideMask)
{
    if (open == 0 || !object.ActiveInHierarchy())
        return open;
    const UiParts* parts = PartsOf(object);
    PointBits here = open;
    PointBits insideMaskBelow = insideMask;
    if (parts)
    {
        if (parts->Anchor && parts->Anchor->IsHidden())
            return open;
        for (const auto* group : parts->Groups)
            if (group->Enabled() && !group->BlocksRaycasts)
                return open;
        if (parts->Clip && parts->Clip->Enabled())
            here = Where(here, [&](int i) { return parts->Rect->Contains(query.Points[i]); });
        if (parts->StencilMask && parts->StencilMask->Enabled())
        {
            const Graphic* shape = parts->Graphics.empty() ? nullptr : parts->Graphics.front();
            insideMaskBelow = Where(here, [&](int i) {
                return parts->Rect->Contains(query.Points[i]) && (!shape || shape->HitTest(query.Points[i]));
            });
        }
    }
    const PointBits entered = here;
    const auto children = object.Children();
    for (auto child = children.rbegin(); child != children.rend() && here != 0; ++child)
        here = Hit(**child, query, here, insideMaskBelow);

    if (parts)
        for (const auto* graphic : parts->Graphics)
        {
            if (here == 0)
                break;
            if (!graphic->Enabled() || !graphic->RaycastTarget())
                continue;
            const PointBits allowed = graphic->DrawOutsideMask() ? here & ~insideMask : here & insideMask;
            const PointBits hit = Where(allowed, [&](int i) {
                return parts->Rect->Contains(query.Points[i]) && graphic->HitTest(query.Points[i]);
            });
            for (PointBits left = hit; left != 0; left &= left - 1)
                query.Hits[std::size_t(std::countr_zero(left))] = &object;
            here &= ~hit;
        }
    // Answered are the points that went in and are no longer open; the ones the clip kept out are still open.
    return open & ~(entered & ~here);
}

// The interface's lists of what has told it of itself: each kept once, and gone ones dropped with the one let go.
template <class T>
void Keep(std::vector<Weak<T>>& list, T& item)
{
    const Weak<T> handle(item);
    if (std::find(list.begin(), list.end(), handle) == list.end())
        list.push_back(handle);
}

template <class T>
void LetGo(std::vector<Weak<T>>& list, const T& item)
{
    std::erase_if(list, [&](const Weak<T>& kept) { return !kept || kept.Get() == &item; });
}

bool IsAtOrBelow(const SceneObject& object, const SceneObject& root)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &root)
            return true;
    return false;
}

} // namespace

int UiDrawList::TriangleCount() const
{
    int count = 0;
    for (const auto& batch : Batches)
        if (batch.Kind == UiDrawBatch::Kinds::Draw)
            count += int(batch.Mesh.Indices.size() / 3);
    return count;
}

void UiDrawList::Submit(Batch2D& batch) const
{
    for (const auto& step : Batches)
    {
        const auto& mesh = step.Mesh;
        switch (step.Kind)
        {
        case UiDrawBatch::Kinds::Draw: batch.Draw(mesh.Vertices, mesh.Indices, step.Texture.get(), step.Test); break;
        case UiDrawBatch::Kinds::MaskPush: batch.PushMask(mesh.Vertices, mesh.Indices, step.Texture.get()); break;
        case UiDrawBatch::Kinds::MaskPop: batch.PopMask(); break;
        }
    }
}

UiSystem::UiSystem(brindle::Engine& engine, const std::string& fontPath)
    : _engine(engine), _font(std::make_unique<brindle::Font>(fontPath))
{
    _engine.AddLayoutPass(Weak<ILayoutPass>(this));
    _engine.Input().AddHitTester(Weak<IPointerHitTester>(this), HitTestOrder);
    Graphics::Of(_engine).AddInterface(Weak<IInterfaceDrawer>(this));
}

UiSystem::~UiSystem()
{
    _engine.Input().RemoveHitTester(*this);
}

UiSystem& UiSystem::Of(brindle::Engine& engine)
{
    if (auto* ui = engine.Find<UiSystem>())
        return *ui;
    return engine.Install(std::make_unique<UiSystem>(engine));
}

void UiSystem::Register(Canvas& canvas)
{
    Keep(_canvases, canvas);
}

void UiSystem::Unregister(Canvas& canvas)
{
    LetGo(_canvases, canvas);
}

void UiSystem::Register(SafeArea& safeArea)
{
    Keep(_safeAreas, safeArea);
}

void UiSystem::Unregister(SafeArea& safeArea)
{
    LetGo(_safeAreas, safeArea);
}

std::vector<Canvas*> UiSystem::Canvases() const
{
    std::vector<Canvas*> result;
    Canvases(result);
    return result;
}

void UiSystem::Canvases(std::vector<Canvas*>& into) const
{
    // Each with the place it was added in, which breaks ties: a sort that keeps equals in order without the buffer
    // that a stable sort would allocate.
    ScratchList<std::pair<Canvas*, std::size_t>> live;
    for (const auto& canvas : _canvases)
        if (Canvas* c = canvas.Get(); c && c->IsActiveAndEnabled())
            live->emplace_back(c, live->size());
    // The world's canvases first, as part of the world, the farthest first; then the screen's.
    std::sort(live->begin(), live->end(), [](const auto& left, const auto& right) {
        const Canvas* a = left.first;
        const Canvas* b = right.first;
        if (a->InWorld() != b->InWorld())
            return a->InWorld();
        if (a->SortOrder != b->SortOrder)
            return a->SortOrder < b->SortOrder;
        // A depth that is not a number counts as the farthest, which keeps the order strict.
        const auto depth = [](const Canvas* c) {
            return std::isnan(c->Depth()) ? std::numeric_limits<float>::infinity() : c->Depth();
        };
        if (a->InWorld() && depth(a) != depth(b))
            return depth(a) > depth(b);
        return left.second < right.second;
    });
    into.clear();
    for (const auto& [canvas, place] : *live)
        into.push_back(canvas);
}

void UiSystem::Layout()
{
    std::erase_if(_canvases, [](const Weak<Canvas>& c) { return !c; });
    std::erase_if(_safeAreas, [](const Weak<SafeArea>& s) { return !s; });
    // Sizes come and go (a pop tween, a resized window); past a few pages the atlas starts again with what is shown.
    if (_font->Atlas().PageCount() > MaxGlyphPages)
        _font->RenewAtlas();
    const Screen& screen = _engine.Screen();
    const Vector2 size(screen.Size);
    ScratchList<Canvas*> canvases;
    Canvases(*canvases);
    for (Canvas* canvas : *canvases)
    {
        canvas->Fit(size);
        // Those on an active object at or below a screen canvas, as a walk of its active tree would find them.
        if (!canvas->InWorld())
            for (const Weak<SafeArea>& handle : _safeAreas)
                if (SafeArea* safeArea = handle.Get(); safeArea && safeArea->Object().ActiveInHierarchy() &&
                                                       IsAtOrBelow(safeArea->Object(), canvas->Object()))
                    safeArea->Fit(screen.SafeArea, size, canvas->ScaleFactor());
        LayoutTree(canvas->Object().Require<RectTransform>());
    }
}

SceneObject* UiSystem::ObjectAt(Vector2 screenPosition)
{
    SceneObject* hit = nullptr;
    ObjectsAt({&screenPosition, 1}, {&hit, 1});
    return hit;
}

void UiSystem::ObjectsAt(std::span<const Vector2> screenPositions, std::span<SceneObject*> objects)
{
    if (objects.size() != screenPositions.size())
        throw std::invalid_argument("ObjectsAt needs one answer for each point");
    std::fill(objects.begin(), objects.end(), nullptr);
    const auto canvases = Canvases();
    for (std::size_t from = 0; from < screenPositions.size(); from += MaxPointsAWalk)
    {
        const std::size_t count = std::min<std::size_t>(MaxPointsAWalk, screenPositions.size() - from);
        const HitQuery query{screenPositions.subspan(from, count), objects.subspan(from, count)};
        PointBits open = count == MaxPointsAWalk ? ~PointBits(0) : (PointBits(1) << count) - 1;
        const PointBits all = open;
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && open != 0; ++canvas)
            if ((*canvas)->InView())
                open = Hit((*canvas)->Object(), query, open, all);
    }
}

std::optional<PointerHit> UiSystem::HitTest(Vector2 screenPosition)
{
    if (SceneObject* hit = ObjectAt(screenPosition))
        return PointerHit{Weak<SceneObject>(hit), Vector3(screenPosition, 0.0f)};
    return std::nullopt;
}

void UiSystem::DrawInterface(Batch2D& batch, Vector2Int)
{
    BuildDrawList().Submit(batch);
}

UiDrawList UiSystem::BuildDrawList()
{
    UiDrawList list;
    Drawer drawer(list);
    for (Canvas* canvas : Canvases())
    {
        if (!canvas->InView())
            continue;
        if (canvas->InWorld())
        {
            const Camera* camera = canvas->ViewCamera();
            if (!camera)
                continue;
            const Projector world(*camera);
            drawer.Visit(canvas->Object(), {.World = &world});
        }
        else
            drawer.Visit(canvas->Object(), {});
    }
    return list;
}

} // namespace brindle
