#include "app/Game.h"

#include "app/RegisterTypes.h"

HostOptions GameHostOptions() {
    return {
        .productName = "Glimmerwharfs", .version = GLIMMERWHARFS_VERSION, .registerTypes = RegisterGameTypes};
}
