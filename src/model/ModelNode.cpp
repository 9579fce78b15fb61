/*
 * Multiplies the three so that scale reaches a point first, translation last.
 */
#include "model/ModelNode.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fb {

glm::mat4 ModelNode::localMatrix() const {
  return glm::scale(glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

}  // namespace fb
