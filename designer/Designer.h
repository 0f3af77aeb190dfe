#pragma once
// Makes the template designer the one the report component opens
// (DesignReport), modally, on the component's current template.

namespace tlp::designer {

void installDesigner();

} // namespace tlp::designer
