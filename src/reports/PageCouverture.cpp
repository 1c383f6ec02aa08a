/*
 * Builds and draws the cover page of the reports. LitDonneesPageGarde gathers the record fields of
 * the current person and, from the context, the ages, natal element and corrected birth date. It
 * also reads the birth city and the introduction from the database, moving browsed recordsets back
 * to their row when they were on one. TextePageGarde turns these data into one RTF block; entered
 * values are escaped, while the introduction stays rich text. AffichePageGarde measures that block
 * without the introduction, draws a band fitted to it, places both sign images, writes the block
 * over the band and the introduction below it, then starts a new sheet.
 */
#include "reports/PageCouverture.h"

#include "drawing/AidesTexte.h"
#include "drawing/Images.h"
#include "drawing/PagePourcent.h"
#include "persons/Personne.h"
#include "platform/rtf/EcrivainRtf.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Lieux.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

#include <algorithm>

namespace rapports
{

namespace
{

// Taille des images de signe de la fenêtre principale, en twips.
constexpr double kLargeurSigne = 750;
constexpr double kHauteurSigne = 645;
constexpr page::Couleur kBleuBandeau = 0xF0CC8E;

// A null field gives an empty string.
QString Texte(const plateforme::Recordset& r, const char* champ)
{
    const QVariant v = r.Fields(QString::fromLatin1(champ));
    return v.isNull() ? QString() : v.toString();
}

// La ville que montre la zone de naissance : celle de la fiche, sinon celle de son numéro dans
// les villes du pays (la première quand le numéro n'y est pas), rien pour le numéro 0.
QString VilleNaissance(plateforme::ControlesDonnees& donnees)
{
    // A city stored on the record wins; the city table is used only when Ville is null.
    const QVariant ville = donnees.PERSONNE.Fields(QStringLiteral("Ville"));
    if (!ville.isNull())
        return ville.toString();
    const auto noville = personnes::EntierChamp(donnees.PERSONNE.Fields(QStringLiteral("Noville")));
    plateforme::Recordset& villes = donnees.VillesNaissance;
    // Noville 0 means no city, and a closed or empty table also gives nothing. A Noville that
    // cannot be read as an integer is not 0, so it falls through to the first city.
    if ((noville && *noville == 0) || !villes.estOuvert() || villes.RecordCount() == 0)
        return {};
    // The bookmark is taken only when the cursor is on a row. At BOF or EOF there is none, and the
    // table stays wherever the search left it.
    const auto signet = villes.estBOF() || villes.estEOF() ? std::optional<qint64>() : villes.Bookmark();
    if (!noville || !villes.FindFirst(QStringLiteral("numville"), qlonglong(*noville)))
        villes.MoveFirst();
    const QString nom = villes.Fields(QStringLiteral("Ville")).toString();
    if (signet)
        villes.allerAuSignet(*signet);
    return nom;
}

QString Introduction(plateforme::Recordset& aspects)
{
    // Nothing is returned unless the table is open and has a TypeAspect column.
    if (!aspects.estOuvert() || !aspects.aChamp(QStringLiteral("TypeAspect")))
        return {};
    const auto signet = aspects.estBOF() || aspects.estEOF() ? std::optional<qint64>() : aspects.Bookmark();
    QString texte;
    // Matches only rows whose TypeAspect reads as an integer equal to -11, so a non-numeric value
    // is never taken for it.
    const auto typeMoins11 = [](const plateforme::Recordset& r)
    {
        bool lu = false;
        const int type = r.Fields(QStringLiteral("TypeAspect")).toInt(&lu);
        return lu && type == -11;
    };
    // The Description of the first matching row becomes the introduction. When no row matches, a
    // warning is logged and the text stays empty.
    if (aspects.FindFirst(typeMoins11))
        texte = Texte(aspects, "Description");
    else
        qCWarning(journal::rapports, "Page de garde : aucune introduction (ASPECTS, TypeAspect -11)");
    if (signet)
        aspects.allerAuSignet(*signet);
    return texte;
}

} // namespace

// Missing or null record fields give empty strings, absent dates and sign 0, which draws no image.
DonneesPageGarde LitDonneesPageGarde(const Contexte& ctx, plateforme::ControlesDonnees& donnees)
{
    const plateforme::Recordset& p = donnees.PERSONNE;
    DonneesPageGarde d;
    d.Nom = Texte(p, "Nom");
    d.Prenom = Texte(p, "Prenom");
    d.Date = personnes::DateChamp(p.Fields(QStringLiteral("Date")));
    d.heure = personnes::HeureChamp(p.Fields(QStringLiteral("heure")));
    d.Destin = Texte(p, "Destin");
    d.ANNEECHIN = Texte(p, "ANNEECHIN");
    d.Remarque = Texte(p, "Remarque");
    d.signeAnnee = personnes::EntierChamp(p.Fields(QStringLiteral("SECTEURPERSO"))).value_or(0);
    d.signeHeure = personnes::EntierChamp(p.Fields(QStringLiteral("HEURECHIN"))).value_or(0);
    d.AgeGregorien = ctx.periodes.AgeGregorien;
    d.AgeSouei = ctx.periodes.AgeSouei;
    d.ElementNatal = ctx.calendrier.ElementNatal;
    d.DateNaissanceCorrigee = ctx.lieux.DateNaissanceCorrigee;
    d.Ville = VilleNaissance(donnees);
    // Un texte de la base : ses marques (genre du natif, astres) se résolvent ici.
    QString introduction = Introduction(donnees.ASPECTS);
    d.introduction = dessin::MarqueNomsAstresRtf(ctx.vueTheme(), introduction);
    return d;
}

// Entered or imported values go through EchappeTexteRtf, while the formatted date and time and the
// introduction go in as they are. When the date or time is absent, only " à " remains between
// them.
QString TextePageGarde(const QString& Titre, const DonneesPageGarde& d)
{
    const auto valeur = [](const QString& v) { return rtf::EchappeTexteRtf(v); };
    // Une date ou une heure absente de la fiche ne s'écrit pas.
    const QString date = d.Date ? d.Date->formatJJMMAAAA() : QString();
    const QString heure = d.heure ? d.heure->formatHHmm() : QString();
    QString t;
    t += QStringLiteral("{{\\colortbl ;;;\\red255\\green0\\blue0;}{\\fs50\\qc{\\b ");
    t += valeur(Titre);
    t += QStringLiteral("}\\par\\fs25 par le logiciel Kelan \\par\\par\\par\\par ");
    t += QStringLiteral(" \\fs40 {\\b ");
    // Le nom et le prénom sans leurs blancs de saisie, séparés d'un seul.
    t += valeur(QStringList{d.Nom.trimmed(), d.Prenom.trimmed()}.join(u' ').trimmed());
    t += QStringLiteral("} \\par\\fs16 Âge : ");
    t += QString::number(d.AgeGregorien);
    t += QStringLiteral(" ans – ");
    t += QString::number(d.AgeSouei);
    t += u' ' + UniteAgeChinois() + QStringLiteral(" \\par\\par ");
    t += QStringLiteral(" \\fs32 Élément : {\\b ");
    t += valeur(texte::NettoieTexte(d.ElementNatal));
    t += QStringLiteral("}\\par ");
    t += valeur(d.Destin);
    t += QStringLiteral("\\par\\par ");
    t += QStringLiteral(" \\fs24 ");
    t += date + QStringLiteral(" à ") + heure + QStringLiteral(" (heure légale) \\par ");
    // The corrected solar date is always present in the data, unlike the entered date and time.
    t += d.DateNaissanceCorrigee.formatJJMMAAAA() + QStringLiteral(" à ") +
         d.DateNaissanceCorrigee.formatHHmm();
    t += QStringLiteral(" (heure solaire) – Lieu : ");
    t += valeur(d.Ville);
    t += QStringLiteral("\\par ");
    t += valeur(d.ANNEECHIN);
    t += QStringLiteral("\\par ");
    t += valeur(d.Remarque);
    t += QStringLiteral("\\par\\par ");
    t += QStringLiteral("{\\fs22\\ql\\par ");
    // The introduction was already resolved with marks by LitDonneesPageGarde and is inserted
    // unescaped inside its own font group.
    t += d.introduction;
    t += QStringLiteral("}}}");
    return t;
}

// Order matters here. TextBox lays out the band text first so its height is known. The rectangle
// and the signs are drawn next. Then position and margin are set back so that TextRTF writes the
// same text over the band.
void AffichePageGarde(page::ControlePage& planche, const QString& Titre, const DonneesPageGarde& donnees)
{
    planche.Footer = QStringLiteral("Par le logiciel Kelan||page %d");
    planche.setTitre(Titre + QStringLiteral(" — ") + donnees.Prenom.trimmed() + QLatin1Char(' ') +
                     donnees.Nom.trimmed());
    planche.PenColor = 0;
    planche.PenColor = kBleuBandeau;
    planche.PenWidth = 3;
    planche.PenStyle = 0;
    planche.BrushStyle = 0;
    planche.BrushColor = kBleuBandeau;

    const double x = planche.CurrentX;
    const double y = planche.CurrentY;
    const double margeGauche = planche.MarginLeft;

    // Le bandeau porte tout sauf l'introduction, qui s'écrit sous lui : il descend jusqu'au bas
    // de son texte quand celui-ci dépasse ses 36 % de hauteur.
    DonneesPageGarde bandeau = donnees;
    // The copy without the introduction keeps it out of the band's height; the introduction is
    // written under the band afterwards.
    bandeau.introduction.clear();
    const QString texteBandeau = TextePageGarde(Titre, bandeau);
    planche.TextBox(texteBandeau, x, y, planche.PageWidth() - planche.MarginLeft - planche.MarginRight, 0,
                    true, true);
    const double hauteurImprimable = planche.PageHeight() - planche.MarginTop - planche.MarginBottom;
    // Gives the bottom of the text as a percentage of the printable height, measured from the top
    // margin. For example, a text ending 3000 units below the margin on 15000 printable units
    // gives 20, so max keeps the band at 36.
    const double basTexte = 100 * (y + planche.TextHei() - planche.MarginTop) / hauteurImprimable;
    dessin::DessineRectangle(planche, 10, 8, 90, std::max(36.0, basTexte));
    const double basBandeau = dessin::PositionY(planche, std::max(36.0, basTexte));
    const auto placeSigne = [&](int signe, double px)
    {
        // Signs outside 1–12, including the 0 of an unreadable field, draw nothing. Valid signs
        // load the images named S1 to S12.
        if (signe < 1 || signe > 12)
            return;
        page::Image image = dessin::ChargeImage(QStringLiteral("S%1").arg(signe));
        image.Width = kLargeurSigne;
        image.Height = kHauteurSigne;
        dessin::PlaceImage(planche, px, 27, image);
    };
    placeSigne(donnees.signeAnnee, 11);
    placeSigne(donnees.signeHeure, 80);

    // Le texte part d'où la page en était : ses lignes sont écrites sur le bandeau.
    planche.CurrentX = x;
    planche.CurrentY = y;
    // Position and left margin go back to their values before TextBox, so the RTF starts where the
    // band text was measured.
    planche.MarginLeft = margeGauche;

    planche.TextRTF(texteBandeau);
    // The introduction starts at least 200 units below the band, or lower if the band text ran
    // further down.
    planche.CurrentY = std::max(planche.CurrentY, basBandeau + 200);
    if (!donnees.introduction.isEmpty())
        planche.TextRTF(QStringLiteral("{\\fs22\\ql ") + donnees.introduction + QStringLiteral("}"));
    planche.Action(page::ActionPage::NouvelleFeuille);
}

void AffichePageGarde(page::ControlePage& planche, const Contexte& ctx, plateforme::ControlesDonnees& donnees,
                      const QString& Titre)
{
    // Reads the data from the current record and the context, then draws the page.
    AffichePageGarde(planche, Titre, LitDonneesPageGarde(ctx, donnees));
}

} // namespace rapports
