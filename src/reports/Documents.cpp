/*
 * Writes the sign-description and medical-theme documents onto a page and saves PDF copies of
 * them. The record-set overload of EcritDescriptionSigne reads the current ARBRES row and replaces
 * astre names in the sign's character text. It then builds the escaped RTF with
 * TexteDescriptionSigne, picks the sign number from a PERSONNE field, and hands everything to the
 * int overload. That overload brackets the image and the text between NouveauDocument and
 * FinDocument. EcritThemeMedicalComplet brackets the cover page and the medical theme in the same
 * way, and SauveCopiePdf builds the person's folder name from the PERSONNE row.
 */
#include "reports/Documents.h"

#include "drawing/AidesTexte.h"
#include "drawing/Documents.h"
#include "drawing/Images.h"
#include "medical/ThemeMedical.h"
#include "persons/Personne.h"
#include "platform/db/ControlesDonnees.h"
#include "platform/rtf/EcrivainRtf.h"
#include "reports/PageCouverture.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

namespace rapports
{

namespace
{

// Field names are given as Latin-1 literals, and every value goes through texte::NettoieTexte
// before use.
QString Texte(const plateforme::Recordset& r, const char* champ)
{
    return texte::NettoieTexte(r.Fields(QString::fromLatin1(champ)));
}

} // namespace

// Each line of caracsigne is escaped on its own and the lines are joined with \par, so "a\nb"
// becomes "a \par b". The title is Arbre and nomTronc in bold, centred, at size 50.
QString TexteDescriptionSigne(const QString& Arbre, const QString& nomTronc, const QString& caracsigne)
{
    QStringList lignes;
    for (const QString& ligne : caracsigne.split(QLatin1Char('\n')))
        lignes << rtf::EchappeTexteRtf(ligne);
    return QStringLiteral("{{\\fs50\\qc {\\b ") + rtf::EchappeTexteRtf(Arbre) + QLatin1Char(' ') +
           rtf::EchappeTexteRtf(nomTronc) + QStringLiteral("} \\par\\par  \\par\\par\\ql\\fs24 ") +
           lignes.join(QStringLiteral(" \\par ")) + QStringLiteral("}}");
}

void EcritDescriptionSigne(page::ControlePage& planche, int signe, const QString& texteRtf)
{
    planche.Action(page::ActionPage::NouveauDocument);
    // The image is looked up as "S" followed by the number, so sign 5 loads "S5". Outside 1 to 12
    // no image is placed, but the text is still written.
    if (signe >= 1 && signe <= 12)
        dessin::PlaceImage(planche, 1, 1, dessin::ChargeImage(QStringLiteral("S%1").arg(signe)));
    planche.TextRTF(texteRtf);
    planche.Action(page::ActionPage::FinDocument);
}

void EcritDescriptionSigne(page::ControlePage& planche, const Contexte& ctx,
                           plateforme::ControlesDonnees& donnees, bool compagnon)
{
    const plateforme::Recordset& arbre = donnees.Arbre;
    // Le caractère du signe, texte de la base, résolu pour le natif avant d'être échappé.
    QString caracsigne =
        arbre.estBOF() || arbre.estEOF() ? QString() : arbre.Fields(QStringLiteral("caracsigne")).toString();
    dessin::RemplaceNomsAstres(ctx.vueTheme(), caracsigne);
    // With no current row (BOF or EOF), the description is built from three empty strings, so a
    // document with an empty title and body still appears.
    const QString texte =
        arbre.estBOF() || arbre.estEOF()
            ? TexteDescriptionSigne({}, {}, {})
            : TexteDescriptionSigne(Texte(arbre, "Arbre"), Texte(arbre, "nomTronc"), caracsigne);
    // The hour sign field serves the travel companion, the year-sector field serves the year sign.
    const char* champ = compagnon ? "HEURECHIN" : "SECTEURPERSO";
    // A missing or non-integer field gives 0, which means no image.
    const int signe = personnes::EntierChamp(donnees.PERSONNE.Fields(QString::fromLatin1(champ))).value_or(0);
    EcritDescriptionSigne(planche, signe, texte);
}

void EcritThemeMedicalComplet(page::ControlePage& planche, const Contexte& ctx,
                              plateforme::ControlesDonnees& donnees)
{
    planche.Action(page::ActionPage::NouveauDocument);
    AffichePageGarde(planche, ctx, donnees, kTitreThemeMedical);
    // La page de garde finit par une nouvelle feuille : le thème la suit sans en ouvrir une autre.
    medical::AffThemeMedical(planche, medical::LitEntreesThemeMedical(ctx, donnees),
                             medical::LitTableEnergies(ctx, donnees.ELEMENTS), true);
    planche.Action(page::ActionPage::FinDocument);
}

Resultat<QString> SauveCopiePdf(const page::ControlePage& planche, const Contexte& ctx,
                                plateforme::ControlesDonnees& donnees, const QString& fichier)
{
    // The folder is "Nom Prenom", built from the cleaned fields of the current person joined by
    // one space.
    const QString dossier =
        Texte(donnees.PERSONNE, "Nom") + QLatin1Char(' ') + Texte(donnees.PERSONNE, "Prenom");
    return dessin::SauvePdfDossier(planche, ctx.RepertoireAppli, dossier, fichier);
}

} // namespace rapports
