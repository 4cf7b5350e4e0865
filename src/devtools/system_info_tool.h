#pragma once

namespace vantor {

class Node;

/// Fills a strip with the device's identifier, masked, and a button that copies it whole.
void BuildSystemInfoTool(Node& strip);

}  // namespace vantor
