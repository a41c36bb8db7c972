#include "tests/reliability/ClockedQtServices.h"

TClockedQtServices::TClockedQtServices(long long startSeconds)
    : Previous(InstallServices(this)), Milliseconds(startSeconds * 1000) {}

TClockedQtServices::~TClockedQtServices() { InstallServices(Previous); }

long long TClockedQtServices::Time() { return Milliseconds / 1000; }

void TClockedQtServices::Sleep(int milliseconds) { Milliseconds += milliseconds; }
