/*
 * Writes the two sign chapters, the Yi King chapter and the elements reminder as Redaction members
 * writing RTF to page_. ecritSignes reads the year and companion cycle numbers from the PERSONNE
 * record, looks up the matching Arbre row and places the caller's sign image before each text. It
 * polls avance() before each sign and returns false on abandon. ecritYiKing and ecritElements are
 * not polled and always complete.
 */
#include "drawing/Images.h"
#include "inspector/DescriptionsHexagrammes.h"
#include "reports/RedactionInterpretation.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/ResultatsTheme.h"

#include <QDebug>

// L'interprétation : les signes de l'année et du compagnon de route, le Yi King et le rappel
// sur les éléments.

namespace rapports
{

// y is the vertical position given to dessin::PlaceImage, with x fixed at 1. No image is placed
// when the caller gave no key function or the key is empty.
void Redaction::placeImageSigne(bool compagnon, double y)
{
    // Le texte qui suit commence au coin bas droit de l'image.
    const QString cle = suivi_.cleImageSigne ? suivi_.cleImageSigne(compagnon) : QString();
    if (!cle.isEmpty())
        dessin::PlaceImage(page_, 1, y, dessin::ChargeImage(cle));
}

bool Redaction::ecritSignes()
{
    plateforme::Recordset& personne = s_.donnees.PERSONNE;
    plateforme::Recordset& arbre = s_.donnees.Arbre;
    // A cycle number below 1, or one not found in Arbre, logs a warning and returns only the
    // centred title, without the opening text passed in.
    const auto texteSigne = [&](const QString& champCycle, const QString& titre, const QString& ouverture)
    {
        const int num = personne.Fields(champCycle).toInt();
        arbre.MoveFirst();
        if (num < 1 || !arbre.FindFirst(QStringLiteral("num"), num))
        {
            qCWarning(journal::rapports) << "Interprétation : pas de ligne ARBRES pour le cycle" << num;
            return QStringLiteral("{\\fs32\\qc{\\b ") + titre + QStringLiteral("} \\par\\par}");
        }
        return ouverture + QStringLiteral("\\fs32\\qc{\\b\\ul ") +
               arbre.Fields(QStringLiteral("Arbre")).toString() + QStringLiteral(" ") +
               arbre.Fields(QStringLiteral("nomTronc")).toString() +
               QStringLiteral("} \\par\\par  \\par\\par\\ql\\fs24 ") +
               marque(inspecteur::ConvertitTexteRtf(arbre.Fields(QStringLiteral("caracsigne")))) +
               QStringLiteral(" \\par ");
    };
    page_.Action(page::ActionPage::NouvelleFeuille);
    if (!avance())
        return false;
    placeImageSigne(false, 1);
    noteChapitre(QStringLiteral("Traits de caractère du signe"));
    page_.TextRTF(texteSigne(QStringLiteral("NUMMOISCHIN"), QStringLiteral("Traits de caractère du signe"),
                             QStringLiteral("{{\\fs32\\qc{\\b Traits de caractère du signe } \\par\\par ")) +
                  QStringLiteral(" \\par\\par\\par}}"));
    if (!avance())
        return false;
    // Past 65% of the page height, the companion sign starts a new sheet. Its image goes at the
    // current height as a percentage: CurrentY at half the page gives 50.
    if (page_.CurrentY / page_.PageHeight() * 100 > 65)
        page_.Action(page::ActionPage::NouvelleFeuille);
    placeImageSigne(true, page_.CurrentY / page_.PageHeight() * 100);
    noteChapitre(QStringLiteral("Traits de caractère du signe compagnon de route"));
    page_.TextRTF(
        texteSigne(QStringLiteral("NUMJOURCHIN"),
                   QStringLiteral("Traits de caractère du signe compagnon de route"),
                   QStringLiteral("{{\\fs32\\qc{\\b Traits de caractère du signe compagnon de route} "
                                  "\\par\\par\\par")) +
        QStringLiteral("}}"));
    return true;
}

void Redaction::ecritYiKing()
{
    page_.Action(page::ActionPage::NouvelleFeuille);
    noteChapitre(QStringLiteral("Interprétation par le Yi King"));
    page_.TextRTF(QStringLiteral("{{\\fs36\\qc{\\b Interprétation par le Yi King}}}"));
    const int hexagramme = ctx_.theme.NumHexagrammeDestin;
    // The destiny hexagram is written only when its case is ticked, its number lies from 1 to 64
    // and HEXAGRAMMES is open. Otherwise only the chapter title appears.
    if (choix_[ChoixChapitres::kHexagrammeDestin] && hexagramme >= 1 && hexagramme <= 64 &&
        s_.donnees.HEXAGRAMMES.estOuvert())
    {
        noteChapitre(QStringLiteral("L'hexagramme du destin"), true);
        inspecteur::AfficheHexagramme(page_, s_.donnees.HEXAGRAMMES, hexagramme,
                                      QStringLiteral("L'hexagramme du destin"));
    }
}

void Redaction::ecritElements()
{
    page_.Action(page::ActionPage::NouvelleFeuille);
    plateforme::Recordset& elements = s_.donnees.ELEMENTS;
    QStringList descriptions;
    if (elements.estOuvert())
    {
        elements.MoveFirst();
        // Takes up to five consecutive records starting at the first one with TypeEnergie 1, and
        // stops early at the end of the table.
        if (elements.FindFirst(QStringLiteral("TypeEnergie"), 1))
            for (int i = 0; i < 5 && !elements.estEOF(); ++i, elements.MoveNext())
                descriptions << marque(elements.Fields(QStringLiteral("Description")).toString());
    }
    // Fewer than five descriptions are only logged, and those found are still written.
    if (descriptions.size() < 5)
        qCWarning(journal::rapports) << "Interprétation : la table ELEMENTS n'a pas ses cinq descriptions";
    noteChapitre(QStringLiteral("Rappel sur les éléments"));
    page_.TextRTF(QStringLiteral("{{\\fs32\\qc{\\b Rappel sur les éléments } \\par\\par "
                                 "\\fs32\\qc {\\b\\ul Les 5 éléments} \\par\\par ") +
                  descriptions.join(QStringLiteral("{\\par\\par}")) + QStringLiteral("}}"));
}

} // namespace rapports
