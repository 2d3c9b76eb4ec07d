#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace brindle
{

class Scene;
class SceneObject;

// A floor plan as a person writes it: two character maps of the same size, `floor:` and `things:`, and a few keys.
// The floor map says which area, or which lettered sub-area, owns each tile; the things map what stands there. The
// maps' lower-left character is the tile given by `origin:` ((0, 0) by default), x to the right and y up.
//
// Floor: `.` none, `0`-`9` an area, `a`-`z` a sub-area (named by a `subarea` key).
// Things: `.` nothing, `A`-`Z` a station, `a`-`z` a machine of the station of that letter, `^ v < >` the worker of
// the machine that the arrow points at, `=` a counter, `+` a bar, `$` a bar with a tip slot, `0`-`9` a table (tables
// unlock in number order), `@` a seat at the bar or table beside it, `&` the worker who serves the seats of the bar
// or table beside it, `*` where workers appear, `?` where the visitor who comes for an ad shows up.
//
// Keys (points are "x y", lists separated by commas, directions up, down, left or right):
//   origin: X Y            bounds: X0 Y0 X1 Y1       camera: F
//   entry: POINTS          exit: POINTS              tips: POINTS          city: X Y
//   workers N: CONFIG      lock N: X Y               style LETTER: STYLE
//   tables: TEMPLATE       table N: TEMPLATE
//   lane: POINTS           lane order: X Y           lane deliver: X Y
//   lane order worker: X Y DIR                       lane deliver worker: X Y DIR
//   subarea LETTER: area N, gift X Y
//   rail L -> M: POINTS    rail L <-> M: POINTS      (rails run one way; <-> lays both)
//   dock X Y: facing DIR, type TYPE, view VIEW, embark DX DY DIR, embark ...
//   transports TYPE: CONFIG, CONFIG
namespace FloorPlan
{

// Something wrong with a plan: its message names the file, and the line or the tile.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Builds the plan's markers under a new object of the scene that carries RestaurantEdit, and returns it.
SceneObject& Build(std::string_view text, std::string_view fileName, Scene& scene);

} // namespace FloorPlan

} // namespace brindle
