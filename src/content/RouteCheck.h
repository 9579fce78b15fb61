#pragma once

#include <string>

#include "content/BusCatalog.h"
#include "content/LevelCatalog.h"

namespace fb {

class ContentReader;

/// What a level must hold for its route to be played to its end with any bus of the garage:
/// a stop at least (a zone in Parking), a waiting passenger at every stop before the last (the
/// door button only comes back when the stop's last passenger has boarded), nobody waiting at
/// the last stop (everyone aboard gets off there), and no more passengers boarding than the
/// bus with the fewest seated figures can show, and a bay at every stop that holds the
/// garage's widest and longest bus (else the stop never takes it).
///
/// One target per stop and a gate for each checkpoint are the level builder's to keep: the file
/// cannot leave them out.
class RouteCheck {
 public:
  /// Reports every problem as an error line; false when the level must not be played.
  static bool passes(ContentReader& in, const LevelSpec& level, const std::string& where,
                     bool parking, const SeatLimit& seats, const BusRoom& room = {});

 private:
  static bool stopsWait(ContentReader& in, const LevelSpec& level, const std::string& where);
  static bool baysHold(ContentReader& in, const LevelSpec& level, const std::string& where,
                       const BusRoom& room);
};

}  // namespace fb
