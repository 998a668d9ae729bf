// Temporary stand-in until the program list core lands.
#pragma once
namespace programlist {
enum TChannelColumn { colNumber = 0, colName, colSatellite, colFrequency, colPolarity, colSymbolRate, colFec,
                      colServiceId, colPcrPid, colAudioPid, colVideoPid, colFav, colEpg, colBouquetNumber,
                      colBouquetName };
}
