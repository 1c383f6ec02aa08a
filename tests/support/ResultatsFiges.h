#pragma once

#include <QString>
#include <QStringList>

// Compare des lignes calculées à celles d'un fichier de résultats figés (une ligne par cas) et
// signale les premières qui diffèrent. Avec KELAN_ECRIT_FIGES=1 dans l'environnement, récrit le
// fichier à la place, après un changement voulu des résultats : le relire avant de l'enregistrer.
void VerifieResultatsFiges(const QString& fichier, const QStringList& calculees);
