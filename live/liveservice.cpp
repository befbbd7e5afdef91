#include "live/liveservice.h"

void installLiveSubsystem(App &)
{
}
