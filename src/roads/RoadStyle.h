#pragma once

namespace fb {

/// How a scene's roads look: a city's asphalt with markings, kerbs and pavements; dirt tracks
/// with soft edges and no paint; snowy asphalt with faded paint between snow banks; a car
/// park's asphalt, painted with bays.
enum class RoadStyle { City, OffRoad, Snow, Parking };

const char* styleName(RoadStyle style);

}  // namespace fb
