#include "model/AxisMirror.h"

namespace fb {

glm::mat4 AxisMirror::matrix(const glm::mat4& m) {
  glm::mat4 mirrored = m;
  // M * m * M with M = diag(-1, 1, 1, 1): the row and the column of x change sign, their
  // crossing twice.
  for (int i = 0; i < 4; ++i) {
    mirrored[0][i] = -mirrored[0][i];
    mirrored[i][0] = -mirrored[i][0];
  }
  return mirrored;
}

}  // namespace fb
