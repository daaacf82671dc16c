#pragma once

// The socket stand-ins are shared by every test folder.
#include "../support/FakeSockets.h"
