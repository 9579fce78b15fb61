/*
 * Translates the driving view to and from its stored word; load() compares against the same word()
 * that save() writes, so the spellings cannot drift apart.
 */
#include "window/CameraChoice.h"

#include <string>

#include "engine/Log.h"
#include "store/PrefStore.h"

namespace fb {

ChaseStyle CameraChoice::load(const PrefStore& store, Log& log) {
  // A missing key gives the default without a log line.
  if (!store.hasKey(kKey)) return ChaseStyle::Behind;
  std::string stored = store.typeOf(kKey) == PrefStore::Type::String ? store.getString(kKey) : "";
  // A new style must be added here, in next() and in word().
  for (ChaseStyle style : {ChaseStyle::Behind, ChaseStyle::Driver}) {
    if (stored == word(style)) return style;
  }
  log.error(std::string("camera: the stored ") + kKey +
            " is not \"chase\" or \"driver\": " + "driving with the view behind the bus");
  return ChaseStyle::Behind;
}

void CameraChoice::save(PrefStore& store, ChaseStyle style) {
  store.setString(kKey, word(style));
}

ChaseStyle CameraChoice::next(ChaseStyle style) {
  return style == ChaseStyle::Behind ? ChaseStyle::Driver : ChaseStyle::Behind;
}

const char* CameraChoice::word(ChaseStyle style) {
  return style == ChaseStyle::Driver ? "driver" : "chase";
}

}  // namespace fb
