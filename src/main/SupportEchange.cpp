#include "main/SupportEchange.h"

namespace principal
{

SupportEchange DecritSupport(int support)
{
    switch (support)
    {
    case 2:
        return {QStringLiteral("Disque dur"),
                QStringLiteral("Exporter la liste des personnes vers le disque dur"),
                QStringLiteral("Importer une liste de personnes depuis le disque dur"),
                QStringLiteral("vers le disque dur"), QStringLiteral("depuis le disque dur")};
    case 3:
        return {QStringLiteral("Internet"), QStringLiteral("Exporter la liste des personnes vers Internet"),
                QStringLiteral("Importer une liste de personnes depuis Internet"),
                QStringLiteral("vers Internet"), QStringLiteral("depuis Internet")};
    default:
        return {
            QStringLiteral("Amovible"),
            QStringLiteral(
                "Exporter la liste des personnes vers le support amovible (un dossier que vous choisissez)"),
            QStringLiteral("Importer une liste de personnes depuis le support amovible (un dossier que vous "
                           "choisissez)"),
            QStringLiteral("vers le support amovible"), QStringLiteral("depuis le support amovible")};
    }
}

int SupportSuivant(int support)
{
    if (support < 1 || support > 3)
        return support;
    return support % 3 + 1;
}

} // namespace principal
